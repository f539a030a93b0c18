// Menus of a chosen size with realistic contents: captions in several
// languages, site and file addresses, targets and icons from the catalogue.
#pragma once

#include "core/sitora_extension.h"

#include <vector>

class QTreeWidget;

namespace halyard::bench {

// Replaces the extension's menu with headers headers of linksPerHeader
// links each. Each link's second caption copy equals its caption, as the
// editor leaves it.
void FillMenu(CSitoraExtension& extension, int headers, int linksPerHeader);

// A plain QTreeWidget of the menu's entries with the tree's two images,
// headers expanded: what the plain programs of the editor's figures show
// in place of the General page.
QTreeWidget* PlainMenuTree(const CMenuBarItemArray& items);
// The same entries put into a tree made elsewhere.
void FillPlainMenuTree(QTreeWidget& tree, const CMenuBarItemArray& items);

// The record the extension stores, as the bytes of a project file.
std::vector<BYTE> StoredRecord(CSitoraExtension& extension);

} // namespace halyard::bench
