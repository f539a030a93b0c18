/*
 * Changes a menu tree whose entries are addressed by paths, each a list of child positions from
 * the top level down. The operations look a path up with EntryAt, then work on the array that
 * holds the entry through ChildrenAt, TakeAt and InsertAt. Adding or moving an entry answers the
 * path where it now stands. Taking one out shifts the siblings after it, so paths and pointers
 * obtained earlier must be looked up again.
 */
#include "editor/menu_edits.h"

#include <algorithm>
#include <utility>

namespace {

// The children of the entry at parent (the top level for an empty path),
// or null when parent leads outside items.
CMenuBarItemArray* ChildrenAt(CMenuBarItemArray& items, const MenuPath& parent)
{
    if (parent.empty())
        return &items;
    CMenuBarItem* entry = EntryAt(items, parent);
    return entry != nullptr ? &entry->m_children : nullptr;
}

void InsertAt(CMenuBarItemArray& items, int index, CMenuBarItem entry)
{
    // Appends a blank item and rotates it into place: for index 1, A B C becomes A B C _ and then
    // A _ B C. The index may equal the old size. The pointer is taken after Add, which may move
    // the array's storage.
    items.Add(CMenuBarItem());
    CMenuBarItem* first = &items[0];
    std::rotate(first + index, first + items.GetSize() - 1, first + items.GetSize());
    items[index] = std::move(entry);
}

CMenuBarItem TakeAt(CMenuBarItemArray& items, int index)
{
    CMenuBarItem taken = std::move(items[index]);
    CMenuBarItem* first = &items[0];
    std::move(first + index + 1, first + items.GetSize(), first + index);
    items.SetSize(items.GetSize() - 1);
    return taken;
}

MenuPath ParentOf(MenuPath path)
{
    // The path must not be empty; callers make sure of it through EntryAt, which answers null for
    // an empty path.
    path.pop_back();
    return path;
}

bool IsWithin(const MenuPath& path, const MenuPath& top)
{
    return path.size() >= top.size() && std::equal(top.begin(), top.end(), path.begin());
}

bool IsHeaderAt(const CMenuBarItemArray& items, const MenuPath& path)
{
    const CMenuBarItem* entry = EntryAt(items, path);
    return entry != nullptr && entry->IsHeader();
}

// The main item that selected belongs to, as AddLink and PasteLinks take
// it; empty when the menu is empty.
MenuPath TargetOf(const CMenuBarItemArray& items, const MenuPath& selected)
{
    // A link at {2,1} gives {2}, and a main item at {2} gives itself. A selection that no longer
    // exists falls back to the first main item.
    if (EntryAt(items, selected) != nullptr)
        return selected.size() > 1 ? ParentOf(selected) : selected;
    return items.IsEmpty() ? MenuPath{} : MenuPath{0};
}

} // namespace

CMenuBarItem* EntryAt(CMenuBarItemArray& items, const MenuPath& path)
{
    CMenuBarItemArray* level = &items;
    CMenuBarItem* entry = nullptr;
    for (const int index : path) {
        if (index < 0 || index >= level->GetSize())
            return nullptr;
        entry = &(*level)[index];
        level = &entry->m_children;
    }
    return entry;
}

const CMenuBarItem* EntryAt(const CMenuBarItemArray& items, const MenuPath& path)
{
    return EntryAt(const_cast<CMenuBarItemArray&>(items), path);
}

std::optional<MenuPath> MoveEntry(CMenuBarItemArray& items, const MenuPath& from, const MenuPath& parent,
                                  MenuInsert position, bool drop)
{
    if (EntryAt(items, from) == nullptr || (!parent.empty() && EntryAt(items, parent) == nullptr))
        return std::nullopt;
    if (parent == from)
        return from;
    const MenuPath present = ParentOf(from);
    // An entry dropped on the parent it already has goes to the front, whatever position was asked
    // for.
    if (parent == present && drop)
        position = MenuInsert{MenuInsert::kFirst};
    // An entry cannot go below itself, since taking it out would take its destination along.
    if (IsWithin(parent, from))
        return std::nullopt;
    // Main items may stand only at the top level and links only under a main item. An empty parent
    // is no header, so a link is refused there.
    if (IsHeaderAt(items, from) ? !parent.empty() : !IsHeaderAt(items, parent))
        return std::nullopt;

    CMenuBarItemArray& siblings = *ChildrenAt(items, parent);
    // Counted while the entry is still in place; a position outside the siblings keeps this value
    // and means the end.
    int index = static_cast<int>(siblings.GetSize());
    if (position.kind == MenuInsert::kFirst)
        index = 0;
    else if (position.kind == MenuInsert::kAfter && position.after >= 0 && position.after < index)
        index = position.after + 1;

    // Taking the entry out shifts what follows it at its own level: the
    // new parent when that lies after it, the index among its siblings.
    MenuPath target = parent;
    // Moving {0} under {2} makes the target {1}, because the new parent slides down one place once
    // the entry is gone.
    const size_t level = from.size() - 1;
    if (IsWithin(target, present) && target.size() > level && target[level] > from.back())
        --target[level];
    // In A B C, moving A after position 1 gives index 2, lowered to 1 here, and the result is B A
    // C.
    if (parent == present && index > from.back())
        --index;
    CMenuBarItem entry = TakeAt(*ChildrenAt(items, present), from.back());
    // The destination is looked up again by the corrected path, since siblings may refer to a slot
    // whose content has shifted.
    InsertAt(*ChildrenAt(items, target), index, std::move(entry));
    target.push_back(index);
    return target;
}

std::optional<MenuPath> MoveEntryUp(CMenuBarItemArray& items, const MenuPath& path)
{
    if (EntryAt(items, path) == nullptr || (!IsHeaderAt(items, path) && path.size() == 1))
        return std::nullopt;
    const int index = path.back();
    const MenuPath parent = IsHeaderAt(items, path) ? MenuPath{} : ParentOf(path);
    // A main item nested under another goes up to the end of the top level.
    MenuInsert position{MenuInsert::kFirst};
    // After index - 2 means just before the previous sibling: an entry at 3 goes after 1 and lands
    // at 2. An entry at 0 or 1 goes first.
    if (index >= 2)
        position = parent == ParentOf(path) ? MenuInsert{MenuInsert::kAfter, index - 2} : MenuInsert{MenuInsert::kLast};
    return MoveEntry(items, path, parent, position, false);
}

std::optional<MenuPath> MoveEntryDown(CMenuBarItemArray& items, const MenuPath& path)
{
    if (EntryAt(items, path) == nullptr)
        return std::nullopt;
    const MenuPath parent = ParentOf(path);
    const int next = path.back() + 1;
    const bool hasNext = next < ChildrenAt(items, parent)->GetSize();
    if (IsHeaderAt(items, path)) {
        const bool atTop = parent.empty();
        return MoveEntry(items, path, MenuPath{},
                         atTop && hasNext ? MenuInsert{MenuInsert::kAfter, next} : MenuInsert{MenuInsert::kLast}, false);
    }
    // The last link cannot go down and gets no path, whereas the last main item above is moved to
    // where it stands and gets its own path back.
    if (!hasNext)
        return std::nullopt;
    return MoveEntry(items, path, parent, MenuInsert{MenuInsert::kAfter, next}, false);
}

MenuPath AddMainItem(CMenuBarItemArray& items, const CMenuBarItem& entry)
{
    return {static_cast<int>(items.Add(entry))};
}

MenuPath AddLink(CMenuBarItemArray& items, const MenuPath& selected, const CMenuBarItem& link)
{
    MenuPath parent = TargetOf(items, selected);
    // Happens only when the menu is empty; a header is made first, and the link lands at {0,0}.
    if (parent.empty()) {
        CMenuBarItem header;
        header.m_strText = u"Header";
        header.m_strUrl = kHeaderUrl;
        header.m_strTarget = u"1";
        header.m_strIcon = u"0";
        InsertAt(items, 0, std::move(header));
        parent = {0};
    }
    MenuPath path = parent;
    path.push_back(static_cast<int>(EntryAt(items, parent)->m_children.Add(link)));
    return path;
}

bool EditEntry(CMenuBarItemArray& items, const MenuPath& path, const CMenuBarItem& strings)
{
    CMenuBarItem* entry = EntryAt(items, path);
    if (entry == nullptr)
        return false;
    CopyStrings(*entry, strings);
    return true;
}

bool RemoveEntry(CMenuBarItemArray& items, const MenuPath& path)
{
    if (EntryAt(items, path) == nullptr)
        return false;
    TakeAt(*ChildrenAt(items, ParentOf(path)), path.back());
    return true;
}

void CollectLinks(const CMenuBarItemArray& items, CMenuBarItemArray& links)
{
    // Takes the second level in menu order and appends to links without clearing it.
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        for (INT_PTR j = 0; j < items[i].m_children.GetSize(); ++j)
            links.Add(items[i].m_children[j]);
    }
}

MenuPath PasteLinks(CMenuBarItemArray& items, const MenuPath& selected, const CMenuBarItemArray& pasted)
{
    const MenuPath target = TargetOf(items, selected);
    CMenuBarItemArray& destination = *ChildrenAt(items, target);
    // New entries go only to the end, so cutting back to this size undoes a paste that stopped
    // halfway. In an empty menu the destination is the top level itself.
    const INT_PTR before = destination.GetSize();
    try {
        for (INT_PTR i = 0; i < pasted.GetSize(); ++i)
            CopyStrings(destination[destination.Add(CMenuBarItem())], pasted[i]);
    } catch (...) {
        // Memory ran out part of the way: the menu goes back to what it was.
        destination.SetSize(before);
        throw;
    }
    return target;
}

int DeepestLevel(const CMenuBarItemArray& items)
{
    struct Level {
        const CMenuBarItemArray* items;
        int depth;
    };
    int deepest = 0;
    // A list of pending levels replaces recursion, so deep nesting does not use up the call stack.
    // Empty arrays do not count: no items gives 0, main items without links 1, and with links 2.
    std::vector<Level> pending{{&items, 1}};
    while (!pending.empty()) {
        const Level level = pending.back();
        pending.pop_back();
        if (level.items->IsEmpty())
            continue;
        deepest = std::max(deepest, level.depth);
        for (INT_PTR i = 0; i < level.items->GetSize(); ++i)
            pending.push_back({&(*level.items)[i].m_children, level.depth + 1});
    }
    return deepest;
}
