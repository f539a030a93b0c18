/*
 * Looks things up in the site's element tree by name or attribute. The two page searches each hand
 * FindBelow a test to apply and, without a start element, begin at the site's root; every
 * comparison goes through SameTextNoCase.
 */
#include "editor/site_pages.h"

namespace halyard::editor {

namespace {

// Only A to Z are folded, so "PAGE" equals "page" but "É" and "é" stay different.
char16_t FoldAscii(char16_t ch)
{
    return ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch - u'A' + u'a') : ch;
}

} // namespace

bool SameTextNoCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

bool IsElement(const CSiteNode& node, std::u16string_view name)
{
    return SameTextNoCase(node.m_strName.View(), name);
}

CSiteNode* FindCurrentPage(CSiteXml* site, CSiteNode* start)
{
    if (site == nullptr)
        return nullptr;
    return FindBelow(*site, start != nullptr ? *start : site->m_root, [](const CSiteNode& node) {
        return SameTextNoCase(node.GetAttribute(u"current_page").View(), u"true");
    });
}

CSiteNode* FindPageByName(CSiteXml* site, const CString& name, CSiteNode* start)
{
    if (site == nullptr)
        return nullptr;
    return FindBelow(*site, start != nullptr ? *start : site->m_root, [&name](const CSiteNode& node) {
        return SameTextNoCase(node.GetAttribute(u"name").View(), name.View());
    });
}

std::vector<CString> BookmarkNames(CSiteXml* site, CSiteNode* page)
{
    std::vector<CString> names;
    if (site == nullptr || page == nullptr)
        return names;
    // Direct children only, in the reader's order; bookmarks with equal or empty names are all
    // kept. GetNextChild takes the page, not the child.
    for (CSiteNode* child = site->GetFirstChild(page); child != nullptr; child = site->GetNextChild(page)) {
        if (IsElement(*child, u"bookmark"))
            names.push_back(child->GetAttribute(u"name"));
    }
    return names;
}

} // namespace halyard::editor
