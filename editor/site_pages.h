// The walks over the site structure that the link dialog and the page
// picker make: the page being edited in the host, a page by its name, the
// bookmarks of a page. They walk the site without a stack, so a site
// nested to any depth is searched in constant memory.
// Element names and searched texts are compared without regard to case
// (the ASCII letters, as the host library's CompareNoCase does); attribute
// keys exactly.
#pragma once

#include "core/site_walk.h"
#include "core/site_xml.h"

#include <string_view>
#include <vector>

namespace halyard::editor {

bool SameTextNoCase(std::u16string_view a, std::u16string_view b);

// Whether the node's element name is name, in any letter case.
bool IsElement(const CSiteNode& node, std::u16string_view name);

// The first node below start (start itself excluded), depth first in
// document order, for which match(node) holds; null when none does.
template <class Match>
CSiteNode* FindBelow(const CSiteXml& xml, CSiteNode& start, Match&& match)
{
    CSiteNode* found = nullptr;
    WalkSiteTree(
        xml, start,
        [&](CSiteNode& node, size_t depth, bool) {
            if (depth == 0 || !match(node))
                return SiteStep::Into;
            found = &node;
            return SiteStep::Stop;
        },
        [](CSiteNode&, size_t) {});
    return found;
}

// The first element below start (the root when start is null) whose
// "current_page" attribute is "true" in any case; null without a site or
// without such an element.
CSiteNode* FindCurrentPage(CSiteXml* site, CSiteNode* start = nullptr);

// The first element below start (the root when start is null) whose "name"
// attribute equals name in any case, whatever its element name.
CSiteNode* FindPageByName(CSiteXml* site, const CString& name, CSiteNode* start = nullptr);

// What FindCurrentPage and FindPageByName from the root find, in one walk
// over the site: a site of any size is walked once when the link dialog
// opens.
struct CurrentAndNamedPage {
    CSiteNode* pCurrent = nullptr;
    CSiteNode* pNamed = nullptr;
};
CurrentAndNamedPage FindCurrentAndNamedPage(CSiteXml* site, const CString& name);

// The "name" attributes of the page's "bookmark" children, in order.
std::vector<CString> BookmarkNames(CSiteXml* site, CSiteNode* page);

} // namespace halyard::editor
