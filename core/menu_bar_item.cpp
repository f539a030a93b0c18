// The menu tree's copying, storing, loading and destruction. A stored record
// may nest items as deep as its length allows (seven bytes a level), so none
// of these recurse: each keeps its own list of arrays still to visit, and
// the stack stays flat at any depth.
#include "core/menu_bar_item.h"

#include "core/record_limits.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The preorder of storing, loading and releasing: the array being worked
// through and the index of its next element.
template <class Array>
struct ArrayCursor {
    Array* items;
    INT_PTR next;
};

void StoreItemArray(CArchive& archive, const CMenuBarItemArray& items)
{
    archive.WriteCount(static_cast<DWORD>(items.GetSize()));
    std::vector<ArrayCursor<const CMenuBarItemArray>> open;
    if (!items.IsEmpty())
        open.push_back({&items, 0});
    while (!open.empty()) {
        ArrayCursor<const CMenuBarItemArray>& top = open.back();
        if (top.next == top.items->GetSize()) {
            open.pop_back();
            continue;
        }
        const CMenuBarItem& item = (*top.items)[top.next++];
        archive << item.m_strText << item.m_strUrl << item.m_strTarget << item.m_strIcon << item.m_strLinkText;
        archive.WriteCount(static_cast<DWORD>(item.m_children.GetSize()));
        if (!item.m_children.IsEmpty())
            open.push_back({&item.m_children, 0});
    }
}

// Where loading stands in one array: the count its record claims, of
// which the first next items have been read.
struct LoadCursor {
    CMenuBarItemArray* items;
    INT_PTR next;
    INT_PTR claimed;
};

// Reads an array's count. Allocating for a claimed count before reading
// would let a damaged record reserve gigabytes. One budget covers every
// level: unread counts the items claimed but not read yet, each of which
// still needs its smallest stored form in what is left, so a count that the
// rest cannot hold beside them ends the record here, as reading its items
// would. The whole tree so never claims more items than the bytes of the
// record could store.
INT_PTR LoadCount(CArchive& archive, CMenuBarItemArray& items, ULONGLONG& unread)
{
    const DWORD count = archive.ReadCount();
    // Most items are links without children: nothing to check or size.
    if (!items.IsEmpty())
        items.RemoveAll();
    if (count == 0)
        return 0;
    RequireRoomFor(archive, unread + count, kMinimumItemBytes);
    unread += count;
    return static_cast<INT_PTR>(count);
}

// Room for the next item of an array that claims more: the array doubles,
// to at most its claim, so that it never holds many more items than were
// read into it, whatever a damaged count claims.
void GrowForNext(CMenuBarItemArray& items, INT_PTR claimed)
{
    const INT_PTR size = items.GetSize();
    const INT_PTR wanted = std::min(claimed, std::max<INT_PTR>(4, 2 * size));
    items.SetSize(wanted, 1); // a step of one gives no room beyond wanted
    items.SetSize(wanted, 0); // and the array's own growth rule again
}

// An array grows only while it is the one being read, the last of the
// cursors, and the cursors hold arrays, not their elements, so growing
// moves nothing that a cursor still refers to. An error leaves what was
// read so far in place.
void LoadItemArray(CArchive& archive, CMenuBarItemArray& items)
{
    ULONGLONG unread = 0;
    std::vector<LoadCursor> open;
    if (const INT_PTR claimed = LoadCount(archive, items, unread))
        open.push_back({&items, 0, claimed});
    while (!open.empty()) {
        LoadCursor& top = open.back();
        if (top.next == top.claimed) {
            open.pop_back();
            continue;
        }
        if (top.next == top.items->GetSize())
            GrowForNext(*top.items, top.claimed);
        CMenuBarItem& item = (*top.items)[top.next++];
        --unread;
        archive >> item.m_strText >> item.m_strUrl >> item.m_strTarget >> item.m_strIcon >> item.m_strLinkText;
        if (const INT_PTR claimed = LoadCount(archive, item.m_children, unread))
            open.push_back({&item.m_children, 0, claimed});
    }
}

} // namespace

void CopyStrings(CMenuBarItem& target, const CMenuBarItem& source)
{
    target.m_strText = source.m_strText;
    target.m_strUrl = source.m_strUrl;
    target.m_strTarget = source.m_strTarget;
    target.m_strIcon = source.m_strIcon;
    target.m_strLinkText = source.m_strLinkText;
}

CMenuBarItem::CMenuBarItem(const CMenuBarItem& source)
    : m_strText(source.m_strText), m_strUrl(source.m_strUrl), m_strTarget(source.m_strTarget),
      m_strIcon(source.m_strIcon), m_strLinkText(source.m_strLinkText)
{
    CopyItemArray(m_children, source.m_children);
}

CMenuBarItem::CMenuBarItem(CMenuBarItem&& source) noexcept
    : m_strText(std::move(source.m_strText)), m_strUrl(std::move(source.m_strUrl)),
      m_strTarget(std::move(source.m_strTarget)), m_strIcon(std::move(source.m_strIcon)),
      m_strLinkText(std::move(source.m_strLinkText))
{
    m_children.Swap(source.m_children);
}

CMenuBarItem& CMenuBarItem::operator=(const CMenuBarItem& source)
{
    if (&source == this)
        return *this;
    CopyStrings(*this, source);
    CopyItemArray(m_children, source.m_children);
    return *this;
}

CMenuBarItem& CMenuBarItem::operator=(CMenuBarItem&& source) noexcept
{
    if (&source == this)
        return *this;
    m_strText = std::move(source.m_strText);
    m_strUrl = std::move(source.m_strUrl);
    m_strTarget = std::move(source.m_strTarget);
    m_strIcon = std::move(source.m_strIcon);
    m_strLinkText = std::move(source.m_strLinkText);
    m_children.Swap(source.m_children);
    return *this;
}

void ReleaseItemArray(CMenuBarItemArray& items) noexcept
{
    // Nothing is allocated here: a tree that loading gave up on because
    // memory ran out is destroyed with none to spare. So the walk keeps no
    // list of its own. Each array is taken apart from its end; before going
    // down into an item's children, the item (its texts already released)
    // is handed the array the walk came from, which in turn holds the one
    // above it in its last item, and so on up to the top. The way back up
    // lies in the tree itself.
    CMenuBarItemArray current; // the array being taken apart
    CMenuBarItemArray above;   // the array current came from, or none
    current.Swap(items);
    for (;;) {
        if (current.IsEmpty()) {
            if (above.IsEmpty())
                return;
            // Back up: the last item of the array above is the one the walk
            // went down from, and holds what lies above that.
            current.Swap(above);
            CMenuBarItem& from = current[current.GetSize() - 1];
            above.Swap(from.m_children);
            current.SetSize(current.GetSize() - 1); // shrinking never allocates
            continue;
        }
        CMenuBarItem& item = current[current.GetSize() - 1];
        item.m_strText.Release();
        item.m_strUrl.Release();
        item.m_strTarget.Release();
        item.m_strIcon.Release();
        item.m_strLinkText.Release();
        if (item.m_children.IsEmpty()) {
            current.SetSize(current.GetSize() - 1);
            continue;
        }
        CMenuBarItemArray below;
        below.Swap(item.m_children);
        item.m_children.Swap(above);
        above.Swap(current);
        current.Swap(below);
    }
}

void CopyItemArray(CMenuBarItemArray& target, const CMenuBarItemArray& source)
{
    struct Pair {
        CMenuBarItemArray* target;
        const CMenuBarItemArray* source;
    };
    // Each target array is sized once, when its pair is taken, by the
    // array's own growth rule; its elements then stay where they are while
    // the pairs of their children wait.
    std::vector<Pair> pending{{&target, &source}};
    while (!pending.empty()) {
        const Pair pair = pending.back();
        pending.pop_back();
        if (pair.target == pair.source)
            continue;
        const INT_PTR count = pair.source->GetSize();
        pair.target->SetSize(count);
        for (INT_PTR i = 0; i < count; ++i) {
            CMenuBarItem& to = (*pair.target)[i];
            const CMenuBarItem& from = (*pair.source)[i];
            CopyStrings(to, from);
            if (from.m_children.IsEmpty())
                to.m_children.RemoveAll();
            else
                pending.push_back({&to.m_children, &from.m_children});
        }
    }
}

void SerializeItemArray(CArchive& archive, CMenuBarItemArray& items)
{
    if (archive.IsStoring())
        StoreItemArray(archive, items);
    else
        LoadItemArray(archive, items);
}
