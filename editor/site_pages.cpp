/*
 * Finds elements of a site by their attribute values and gathers a page's bookmark names. The
 * searches hand a match test to FindBelow, which stops at the first node the test accepts and
 * passes over the start node itself. Text tests go through SameTextNoCase. The nodes returned are
 * pointers into the caller's site, so they hold only while that tree stands unchanged.
 */
#include "editor/site_pages.h"

namespace halyard::editor {

namespace {

char16_t FoldAscii(char16_t ch)
{
    // 'Q' becomes 'q'; 'É' comes back unchanged and so differs from 'é'.
    return ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch - u'A' + u'a') : ch;
}

// An attribute's value where the element keeps it, without a copy: the
// walks below look at every element of a site of any size.
std::u16string_view AttributeOf(const CSiteNode& node, std::u16string_view key)
{
    // A missing key reads as empty text, so a search for an empty name also stops at an element
    // that has no name.
    const CString* value = node.m_attributes.PLookup(key);
    return value != nullptr ? value->View() : std::u16string_view();
}

bool IsCurrentPage(const CSiteNode& node)
{
    return SameTextNoCase(AttributeOf(node, u"current_page"), u"true");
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
    return FindBelow(*site, start != nullptr ? *start : site->m_root, IsCurrentPage);
}

CSiteNode* FindPageByName(CSiteXml* site, const CString& name, CSiteNode* start)
{
    if (site == nullptr)
        return nullptr;
    return FindBelow(*site, start != nullptr ? *start : site->m_root, [&name](const CSiteNode& node) {
        return SameTextNoCase(AttributeOf(node, u"name"), name.View());
    });
}

CurrentAndNamedPage FindCurrentAndNamedPage(CSiteXml* site, const CString& name)
{
    CurrentAndNamedPage found;
    if (site == nullptr)
        return found;
    FindBelow(*site, site->m_root, [&](CSiteNode& node) {
        // The null checks keep the first match of each kind; one node may fill both.
        if (found.pCurrent == nullptr && IsCurrentPage(node))
            found.pCurrent = &node;
        if (found.pNamed == nullptr && SameTextNoCase(AttributeOf(node, u"name"), name.View()))
            found.pNamed = &node;
        // False keeps the walk going until both are found, so FindBelow's own result is not
        // needed.
        return found.pCurrent != nullptr && found.pNamed != nullptr;
    });
    return found;
}

std::vector<CString> BookmarkNames(CSiteXml* site, CSiteNode* page)
{
    std::vector<CString> names;
    if (site == nullptr || page == nullptr)
        return names;
    for (CSiteNode* child = site->GetFirstChild(page); child != nullptr; child = site->GetNextChild(page)) {
        if (IsElement(*child, u"bookmark"))
            names.push_back(child->GetAttribute(u"name"));
    }
    return names;
}

} // namespace halyard::editor
