/*
 * Maps a link number to its header and position through a flat list, so a lookup needs no walk
 * over the headers. Count and Find rebuild the list when it doesn't match the array, and walk the
 * headers if memory runs out.
 */
#include "core/link_index.h"

#include <climits>
#include <new>

namespace {

INT_PTR CountLinks(const CMenuBarItemArray& items)
{
    INT_PTR count = 0;
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        count += items[i].m_children.GetSize();
    return count;
}

CMenuBarItem* WalkToLink(CMenuBarItemArray& items, INT_PTR index)
{
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        CMenuBarItemArray& links = items[i].m_children;
        if (index < links.GetSize())
            return &links[index];
        // With headers of 3 and 2 links, number 4 becomes 1 here and gives the second header's
        // second link.
        index -= links.GetSize();
    }
    return nullptr;
}

int ClampedCount(INT_PTR count)
{
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

} // namespace

void CLinkIndex::Invalidate() noexcept
{
    m_bBuilt = false;
    m_places.clear();
}

bool CLinkIndex::IsCurrent(const CMenuBarItemArray& items) const
{
    // Compares only the header array's address and size; links added or removed under a header go
    // unnoticed, so such changes need Invalidate.
    return m_bBuilt && m_pHeaders == items.GetData() && m_nHeaders == items.GetSize();
}

bool CLinkIndex::Build(const CMenuBarItemArray& items)
{
    Invalidate();
    try {
        for (INT_PTR i = 0; i < items.GetSize(); ++i)
            for (INT_PTR j = 0; j < items[i].m_children.GetSize(); ++j)
                m_places.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j)});
    } catch (const std::bad_alloc&) {
        // Drops the partial list. m_bBuilt is still false, so the next use tries to build again.
        m_places = {};
        return false;
    }
    m_pHeaders = items.GetData();
    m_nHeaders = items.GetSize();
    m_bBuilt = true;
    return true;
}

int CLinkIndex::Count(const CMenuBarItemArray& items)
{
    if (IsCurrent(items) || Build(items))
        return ClampedCount(static_cast<INT_PTR>(m_places.size()));
    return ClampedCount(CountLinks(items));
}

CMenuBarItem* CLinkIndex::Find(CMenuBarItemArray& items, int index)
{
    if (index < 0)
        return nullptr;
    if (!IsCurrent(items) && !Build(items))
        return WalkToLink(items, index);
    if (static_cast<size_t>(index) >= m_places.size())
        return nullptr;
    const Place place = m_places[static_cast<size_t>(index)];
    // A tree changed in place without Invalidate cannot lead outside it.
    if (place.header >= items.GetSize() || place.link >= items[place.header].m_children.GetSize())
        return Build(items) ? Find(items, index) : WalkToLink(items, index);
    return &items[place.header].m_children[place.link];
}
