// One entry of the menu tree. A record whose URL is exactly "PARENT" is a
// header (a main item on the bar); every other record is a link. Headers
// hold their links in m_children; a link's own children stay empty.
#pragma once

#include "platform/archive.h"
#include "platform/collections.h"

#include <string_view>

// The URL that marks a header.
inline constexpr WCHAR kHeaderUrl[] = u"PARENT";
// The scheme of a link to a file on the user's disk, case included.
inline constexpr std::u16string_view kFileScheme = u"file://";

class CMenuBarItem;
using CMenuBarItemArray = CArray<CMenuBarItem>;

// Empties items, releasing every text and array below them, without
// recursion and without allocating: a tree is destroyed cleanly even when
// memory has run out.
void ReleaseItemArray(CMenuBarItemArray& items) noexcept;

class CMenuBarItem {
public:
    // Written out rather than defaulted: arrays build their elements as
    // TYPE(), which for a defaulted constructor zero-fills the whole item
    // before its members initialise themselves anyway.
    CMenuBarItem() noexcept {}
    CMenuBarItem(const CMenuBarItem& source);
    CMenuBarItem(CMenuBarItem&& source) noexcept;
    CMenuBarItem& operator=(const CMenuBarItem& source);
    CMenuBarItem& operator=(CMenuBarItem&& source) noexcept;
    // Releases the subtree without recursion, so that any depth is fine.
    // Inline: arrays destroy their items one by one, and most have no
    // children.
    ~CMenuBarItem()
    {
        if (!m_children.IsEmpty())
            ReleaseItemArray(m_children);
    }

    bool IsHeader() const { return m_strUrl == kHeaderUrl; }

    CString m_strText;
    CString m_strUrl;
    CString m_strTarget;
    CString m_strIcon;
    CString m_strLinkText;
    CMenuBarItemArray m_children;
};

// The five strings of source, without its children.
void CopyStrings(CMenuBarItem& target, const CMenuBarItem& source);

// Deep copy: target resized to the source's count, each element assigned.
// Works through the tree with a list of pending arrays instead of
// recursion, as do storing, loading and destruction: a stored record may
// nest items as deep as its length allows.
void CopyItemArray(CMenuBarItemArray& target, const CMenuBarItemArray& source);

// A count, then each item. Loading replaces the array's elements.
void SerializeItemArray(CArchive& archive, CMenuBarItemArray& items);
