// The General page's rules, on the menu as an item array and without any
// window: where an added, moved or pasted entry goes and which moves are
// refused. The page's tree only shows the array these rules change.
#pragma once

#include "core/menu_bar_item.h"

#include <optional>
#include <vector>

// Where an entry lies: its index among the main items, then among that
// entry's children, and so on. Empty: the top level.
using MenuPath = std::vector<int>;

// The entry at path, or null when path leads outside items (or is empty).
CMenuBarItem* EntryAt(CMenuBarItemArray& items, const MenuPath& path);
const CMenuBarItem* EntryAt(const CMenuBarItemArray& items, const MenuPath& path);

// Where MoveEntry puts an entry among its new parent's children: first,
// last, or after the child at index after (one that is not among them
// counts as the end).
struct MenuInsert {
    enum Kind { kFirst, kLast, kAfter };
    Kind kind = kLast;
    int after = -1;
};

// Moves the entry at from, with everything below it, under parent at
// position; drop is set when the move comes from a drop, which puts an
// entry dropped on its own parent first. Answers the entry's new path,
// from itself when parent is from, or nothing when the move breaks a rule:
// a main item goes only to the top level, a link only under a main item,
// nothing into its own subtree.
std::optional<MenuPath> MoveEntry(CMenuBarItemArray& items, const MenuPath& from, const MenuPath& parent,
                                  MenuInsert position, bool drop);
// Move Up and Move Down: a main item among the main items, a link among
// its main item's links; a link at the top level (pasted into an empty
// menu) and the ends do not move.
std::optional<MenuPath> MoveEntryUp(CMenuBarItemArray& items, const MenuPath& path);
std::optional<MenuPath> MoveEntryDown(CMenuBarItemArray& items, const MenuPath& path);

// Appends a main item; answers its path.
MenuPath AddMainItem(CMenuBarItemArray& items, const CMenuBarItem& entry);
// Appends link under the main item of selected (selected's parent when
// selected is a link; the first main item when nothing is selected), first
// making a main item "Header" when the menu is empty. Answers the link's
// path.
MenuPath AddLink(CMenuBarItemArray& items, const MenuPath& selected, const CMenuBarItem& link);
// Replaces the five strings of the entry at path, keeping its children.
bool EditEntry(CMenuBarItemArray& items, const MenuPath& path, const CMenuBarItem& strings);
// Removes the entry at path with everything below it.
bool RemoveEntry(CMenuBarItemArray& items, const MenuPath& path);

// Appends every link of every main item to links, with the links' own
// children: what Copy puts on the clipboard.
void CollectLinks(const CMenuBarItemArray& items, CMenuBarItemArray& links);
// Appends the pasted entries, without their children, under the target:
// selected's main item as for AddLink, the top level when the menu is
// empty. Answers the target's path.
MenuPath PasteLinks(CMenuBarItemArray& items, const MenuPath& selected, const CMenuBarItemArray& pasted);

// How many levels the deepest entry of items lies below the top (1 for a
// menu of main items alone, 0 for an empty one).
int DeepestLevel(const CMenuBarItemArray& items);
