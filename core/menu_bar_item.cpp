#include "core/menu_bar_item.h"

#include "core/record_limits.h"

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
    m_strText = source.m_strText;
    m_strUrl = source.m_strUrl;
    m_strTarget = source.m_strTarget;
    m_strIcon = source.m_strIcon;
    m_strLinkText = source.m_strLinkText;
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

void CMenuBarItem::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive << m_strText << m_strUrl << m_strTarget << m_strIcon << m_strLinkText;
    } else {
        archive >> m_strText >> m_strUrl >> m_strTarget >> m_strIcon >> m_strLinkText;
    }
    SerializeItemArray(archive, m_children);
}

void CopyItemArray(CMenuBarItemArray& target, const CMenuBarItemArray& source)
{
    target.Copy(source);
}

void SerializeItemArray(CArchive& archive, CMenuBarItemArray& items)
{
    if (archive.IsStoring()) {
        archive.WriteCount(static_cast<DWORD>(items.GetSize()));
        for (INT_PTR i = 0; i < items.GetSize(); ++i)
            items[i].Serialize(archive);
        return;
    }
    const DWORD count = archive.ReadCount();
    // Allocating for the claimed count before reading would let a damaged
    // record reserve gigabytes; a count the rest cannot hold ends the
    // record here, as reading its items would.
    RequireRoomFor(archive, count, kMinimumItemBytes);
    items.SetSize(static_cast<INT_PTR>(count));
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        items[i].Serialize(archive);
}
