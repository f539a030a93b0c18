// The icons of a published page without the weight of the whole icon font:
// a font of just the glyphs the page's menu uses (WOFF2, and TrueType for
// browsers without WOFF2) and the few class rules those icons need, cut
// from the full font and rules that the page ships beside them.
#pragma once

#include "host/file_access.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace halyard::host {

// NAME of every class "fa-NAME" in the class attributes of the markup, read
// as a browser splits a class attribute.
std::set<std::string> IconClassNames(const std::string& markup);

struct IconRules {
    std::string licence;               // the package's licence note, kept at the top
    std::string css;                   // the ".fa" rule and one ":before" rule per icon
    std::vector<std::uint32_t> glyphs; // the code points those rules draw, ascending
};

// Picks from the package's class rules the base ".fa" rule and the
// ":before" rule of each named icon; a rule shared by several names keeps
// only the selectors of the names asked for. Names without a rule are left
// out, as a browser would find none for them.
IconRules SelectIconRules(const std::string& packagedCss, const std::set<std::string>& names);

// The TrueType font with the glyphs of those code points only, metrics and
// outlines unchanged. Throws ProjectError when the font cannot be read.
std::string SubsetFont(const std::string& ttf, const std::vector<std::uint32_t>& codePoints);

// The same font as WOFF2. Throws ProjectError when it cannot be converted.
std::string CompressWoff2(const std::string& ttf);

// The characters of the subset's face: the icons' code points and the
// spaces drawn in the icon font (the no-break space each icon element
// holds). Ascending.
std::vector<std::uint32_t> SubsetCharacters(const std::vector<std::uint32_t>& glyphs);

// The places, relative to the site, of ID-icons.woff2, ID-icons.ttf and
// ID-icons.css: beside the full rules at stylesAddress.
std::vector<std::string> IconSubsetPlaces(const std::string& stylesAddress, const std::string& id);

// Writes the files of IconSubsetPlaces into the site for the icons of the
// markup and answers the address of ID-icons.css. The file names carry the menu's id
// so that the icons of several menus on one page never overwrite each
// other; their faces share the family and divide it by unicode-range.
// Throws ProjectError when a file cannot be read, cut or written.
std::string SupplyIconSubset(const OutputFolder& site, const std::string& stylesAddress, const std::string& id,
                             const std::string& markup);

} // namespace halyard::host
