// A generated site-structure text of the kind the host hands over: a
// declaration, a root, folders of pages, each page with a name, an address
// and two bookmarks, some captions outside ASCII.
#pragma once

#include <string>

namespace halyard::bench {

struct SiteText {
    std::u16string utf16; // what the host passes to the module
    std::string utf8;     // the same text for the UTF-8 readers
};

SiteText MakeSiteText(int folders, int pagesPerFolder);

// The test site's shape: 200 folders of 50 pages at full size.
inline constexpr int kSitePagesPerFolder = 50;

} // namespace halyard::bench
