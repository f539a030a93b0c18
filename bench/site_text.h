// A generated site-structure text of the kind the host hands over: a
// declaration, a root, folders of pages, each page with a name, an address
// and two bookmarks, some captions outside ASCII.
#pragma once

#include <string>

class CSiteNode;
class CSiteXml;

namespace halyard::bench {

// The text as UTF-8, as a site-structure file holds it: folders folders of
// 50 pages, about 9 600 bytes a folder.
std::string MakeSiteText(int folders);

// The last page of the last folder of a site read from that text.
CSiteNode* LastPageOf(CSiteXml& site);

} // namespace halyard::bench
