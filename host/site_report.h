// The three views of a site-structure tree that `halyard site` prints: an
// indented outline, one JSON object, and two counts. None of them recurses,
// so a tree of any depth prints; they walk with the nodes' child cursors.
#pragma once

#include "core/site_xml.h"

#include <cstddef>
#include <iosfwd>

namespace halyard::host {

struct SiteCounts {
    size_t elements = 0; // the root included
    size_t depth = 0;    // levels; the root alone is 1
};

SiteCounts CountSiteTree(CSiteXml& tree);

// One line per element: its name ("(unnamed)" when empty) and its
// attributes as key="value", indented two blanks a level, then its content
// on a line of its own as text "...". Control characters, quotes and
// backslashes are shown as escapes. Past level 32 the indent stops growing
// and the line names its level instead, so deep trees stay linear in size.
void WriteSiteOutline(CSiteXml& tree, std::ostream& out);

// The root as one JSON object; each element is {"name", "attributeText",
// "attributes" (an object, in the order the keys were read), "content",
// "children" (an array, in document order)}. Ends with a line feed.
void WriteSiteJson(CSiteXml& tree, std::ostream& out);

} // namespace halyard::host
