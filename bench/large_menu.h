// Menus of a chosen size with realistic contents: captions in several
// languages, site and file addresses, targets and icons from the catalogue.
#pragma once

#include "core/sitora_extension.h"

#include <vector>

namespace halyard::bench {

// Replaces the extension's menu with headers headers of linksPerHeader
// links each. Each link's second caption copy equals its caption, as the
// editor leaves it.
void FillMenu(CSitoraExtension& extension, int headers, int linksPerHeader);

// The record the extension stores, as the bytes of a project file.
std::vector<BYTE> StoredRecord(CSitoraExtension& extension);

} // namespace halyard::bench
