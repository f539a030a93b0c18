// The General page's rules on an item array alone, with no window: each
// table names the entries by their texts in the default menu.
#include "editor/menu_edits.h"
#include "editor/menu_sheet_helpers.h"

#include <gtest/gtest.h>

#include <string>

using halyard::test::Fields;
using halyard::test::Outline;

namespace {

// Builds small menus as plain item arrays, runs the move, add, paste, edit, remove and collect
// functions on them and compares the result with an outline string. DefaultMenu copies the entries
// of a new object, PathOf turns a text into the path those functions take, and Label turns a
// returned path back into a text. A case can so check both the shape of the menu and where the
// function says the entry went. Paths are positions, so one found before an edit may name another
// entry after it.
const char kDefaultOutline[] =
    "Home{Web Design,Hosting} Projects{Current projects,Older project,Under development} About{History,Executives}";

void DefaultMenu(CMenuBarItemArray& items)
{
    CSitoraExtension fresh;
    CopyItemArray(items, fresh.m_items);
}

// The path of the entry labelled text; empty for null (the top level).
bool Find(const CMenuBarItemArray& items, const char* text, MenuPath& path)
{
    // Depth first, an entry before its children, with path as the stack. For "Hosting" it pushes 0
    // for Home, goes down, pushes and pops 0 for Web Design, then pushes 1 and matches, leaving
    // {0, 1}. Of two entries with the same text the first in this order wins.
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        path.push_back(static_cast<int>(i));
        if (items[i].m_strText.ToUtf8() == text || Find(items[i].m_children, text, path))
            return true;
        // Undoes the push for this index; without it the next sibling would be recorded one level
        // too deep, and a failed search would not hand path back as it came.
        path.pop_back();
    }
    return false;
}

MenuPath PathOf(const CMenuBarItemArray& items, const char* text)
{
    MenuPath path;
    if (text != nullptr) {
        // EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
        // After a miss the test runs on with an empty path, which stands for the top level.
        EXPECT_TRUE(Find(items, text, path)) << text;
    }
    return path;
}

std::string Label(const CMenuBarItemArray& items, const std::optional<MenuPath>& path)
{
    if (!path)
        return "(refused)";
    const CMenuBarItem* entry = EntryAt(items, *path);
    return entry != nullptr ? entry->m_strText.ToUtf8() : "(outside)";
}

CMenuBarItem Entry(const char16_t* text, const char16_t* url)
{
    CMenuBarItem entry;
    entry.m_strText = text;
    entry.m_strUrl = url;
    return entry;
}

TEST(MenuEdits, MovesGoWhereTheirRulesSayOrAreRefused)
{
    const MenuInsert first{MenuInsert::kFirst};
    const MenuInsert last{MenuInsert::kLast};
    struct Case {
        const char* item;
        const char* parent; // null: the top level
        // The index of kAfter counts in the list as it stands before the move. Home after 1 means
        // after Projects in {Home, Projects, About} and gives Projects, Home, About; counted once
        // Home was out, 1 would be About. An index past the end, such as 9, puts the entry last.
        MenuInsert position;
        // Matters when the target is the parent the entry already has: Hosting dropped on Home
        // goes to the front although the position says last.
        bool drop;
        const char* outline; // null: refused, nothing changes
    };
    const Case cases[] = {
        {"Hosting", "About", last, true, "Home{Web Design} Projects{Current projects,Older project,Under development} "
                                         "About{History,Executives,Hosting}"},
        {"Hosting", "Home", last, true, "Home{Hosting,Web Design} Projects{Current projects,Older project,Under "
                                        "development} About{History,Executives}"},
        {"Older project", "Projects", {MenuInsert::kAfter, 2}, false,
         "Home{Web Design,Hosting} Projects{Current projects,Under development,Older project} About{History,Executives}"},
        {"Older project", "Projects", {MenuInsert::kAfter, 9}, false,
         "Home{Web Design,Hosting} Projects{Current projects,Under development,Older project} About{History,Executives}"},
        {"About", nullptr, first, false,
         "About{History,Executives} Home{Web Design,Hosting} Projects{Current projects,Older project,Under development}"},
        {"Home", nullptr, {MenuInsert::kAfter, 1}, false,
         "Projects{Current projects,Older project,Under development} Home{Web Design,Hosting} About{History,Executives}"},
        {"Executives", "Home", first, false, "Home{Executives,Web Design,Hosting} Projects{Current projects,Older "
                                             "project,Under development} About{History}"},
        {"Home", "Projects", last, false, nullptr},
        {"About", "Hosting", last, true, nullptr},
        {"Hosting", nullptr, last, false, nullptr},
        {"History", "Web Design", first, true, nullptr},
        {"Projects", "Older project", last, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " under " + (c.parent != nullptr ? c.parent : "the top"));
        CMenuBarItemArray items;
        DefaultMenu(items);
        // Both paths are looked up on the unmoved menu; the path that comes back is valid for the
        // menu after the move, which the Label check below relies on.
        const std::optional<MenuPath> moved =
            MoveEntry(items, PathOf(items, c.item), PathOf(items, c.parent), c.position, c.drop);
        EXPECT_EQ(Outline(items), c.outline != nullptr ? c.outline : kDefaultOutline);
        EXPECT_EQ(Label(items, moved), c.outline != nullptr ? c.item : "(refused)");
    }

    // A refusal holds whether the move is a drop or not, and wherever it
    // was to go.
    CMenuBarItemArray items;
    DefaultMenu(items);
    for (const Case& c : cases) {
        for (const bool drop : {false, true}) {
            for (const MenuInsert position : {first, last}) {
                // Only the five refused rows run here, 20 calls in all, on one shared array: since
                // none may change it, the outline check at the end covers them together.
                if (c.outline == nullptr) {
                    EXPECT_EQ(MoveEntry(items, PathOf(items, c.item), PathOf(items, c.parent), position, drop),
                              std::nullopt)
                        << c.item;
                }
            }
        }
    }
    EXPECT_EQ(MoveEntry(items, {7}, {}, last, false), std::nullopt) << "no entry there";
    // No refusal: an entry dropped on itself stays and gets its own path back.
    EXPECT_EQ(MoveEntry(items, {0}, {0}, last, true), MenuPath{0}) << "onto itself";
    EXPECT_EQ(Outline(items), kDefaultOutline);
}

TEST(MenuEdits, MoveUpAndDownStopAtTheEndsOfTheirLevel)
{
    struct Case {
        const char* item;
        bool up;
        const char* outline;
    };
    const Case cases[] = {
        {"Home", true, kDefaultOutline},
        {"About", false, kDefaultOutline},
        {"Projects", true,
         "Projects{Current projects,Older project,Under development} Home{Web Design,Hosting} About{History,Executives}"},
        {"Home", false,
         "Projects{Current projects,Older project,Under development} Home{Web Design,Hosting} About{History,Executives}"},
        {"About", true,
         "Home{Web Design,Hosting} About{History,Executives} Projects{Current projects,Older project,Under development}"},
        {"Web Design", false,
         "Home{Hosting,Web Design} Projects{Current projects,Older project,Under development} About{History,Executives}"},
        {"Under development", true,
         "Home{Web Design,Hosting} Projects{Current projects,Under development,Older project} About{History,Executives}"},
        {"Current projects", true, kDefaultOutline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.up ? " up" : " down"));
        CMenuBarItemArray items;
        DefaultMenu(items);
        const MenuPath path = PathOf(items, c.item);
        const std::optional<MenuPath> moved = c.up ? MoveEntryUp(items, path) : MoveEntryDown(items, path);
        EXPECT_EQ(Outline(items), c.outline);
        EXPECT_EQ(Label(items, moved), c.item) << "a move at the ends keeps the entry where it is";
    }

    CMenuBarItemArray items;
    DefaultMenu(items);
    // A link at the end of its level differs from a main item there: About moved down above keeps
    // its path, Under development gets nullopt.
    EXPECT_EQ(MoveEntryDown(items, PathOf(items, "Under development")), std::nullopt);
    CMenuBarItemArray loose;
    loose.Add(Entry(u"A", u"./a.html"));
    loose.Add(Entry(u"B", u"./b.html"));
    EXPECT_EQ(MoveEntryUp(loose, {1}), std::nullopt) << "a link at the top level stays";
    EXPECT_EQ(Outline(loose), "A B");
}

TEST(MenuEdits, AMovedMainItemTakesEveryEntryBelowIt)
{
    CMenuBarItemArray items;
    CMenuBarItem first = Entry(u"First", u"PARENT");
    first.m_children.Add(Entry(u"Odd", u"PARENT"));
    first.m_children.Add(Entry(u"Plain", u"./plain.html"));
    items.Add(first);
    items.Add(Entry(u"Second", u"PARENT"));
    // Label takes items by reference, so it reads the array after the inner call has moved the
    // entry, whatever order the arguments are evaluated in.
    EXPECT_EQ(Label(items, MoveEntryDown(items, {0})), "First");
    EXPECT_EQ(Outline(items), "Second First{Odd,Plain}");
    // A main item nested under another goes up to the top level.
    EXPECT_EQ(Label(items, MoveEntryUp(items, {1, 0})), "Odd");
    EXPECT_EQ(Outline(items), "Odd Second First{Plain}");
}

TEST(MenuEdits, AddedLinksAndPastedOnesGoUnderTheSelectionsMainItem)
{
    struct Case {
        const char* selected; // null: nothing
        const char* outline;
    };
    const Case cases[] = {
        {"About", "Home{Web Design,Hosting} Projects{Current projects,Older project,Under development} "
                  "About{History,Executives,News}"},
        {"Hosting", "Home{Web Design,Hosting,News} Projects{Current projects,Older project,Under development} "
                    "About{History,Executives}"},
        {nullptr, "Home{Web Design,Hosting,News} Projects{Current projects,Older project,Under development} "
                  "About{History,Executives}"},
    };
    CMenuBarItem news = Entry(u"News", u"./news.html");
    // The child tells the two functions apart: AddLink keeps it, PasteLinks leaves it out.
    news.m_children.Add(Entry(u"Dropped", u"./dropped.html"));
    CMenuBarItemArray pasted;
    pasted.Add(news);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected != nullptr ? c.selected : "nothing");
        CMenuBarItemArray added;
        DefaultMenu(added);
        EXPECT_EQ(Label(added, AddLink(added, PathOf(added, c.selected), news)), "News");
        // The table holds the pasted outline; putting {Dropped} after the four letters of News
        // turns it into the one for AddLink, as in "Executives,News{Dropped}}".
        EXPECT_EQ(Outline(added), std::string(c.outline).insert(std::string(c.outline).find("News") + 4, "{Dropped}"));

        CMenuBarItemArray pastedInto;
        DefaultMenu(pastedInto);
        PasteLinks(pastedInto, PathOf(pastedInto, c.selected), pasted);
        EXPECT_EQ(Outline(pastedInto), c.outline) << "pasted entries come without their children";
    }

    CMenuBarItemArray empty;
    // With no main item to hold the link, AddLink makes one called Header first, so News ends at
    // {0, 0}. The extra parentheses keep the comma in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(AddLink(empty, {}, news), (MenuPath{0, 0}));
    EXPECT_EQ(Fields(empty[0]), "Header|PARENT|1|0|");
    CMenuBarItemArray emptyPaste;
    EXPECT_EQ(PasteLinks(emptyPaste, {}, pasted), MenuPath{});
    EXPECT_EQ(Outline(emptyPaste), "News") << "into an empty menu, at the top level";
}

TEST(MenuEdits, AddMainEditRemoveAndTheLinksThatCopyTakes)
{
    CMenuBarItemArray items;
    DefaultMenu(items);
    EXPECT_EQ(AddMainItem(items, Entry(u"Contact", u"PARENT")), MenuPath{3});

    CMenuBarItem strings = Entry(u"Servers", u"./servers.html");
    strings.m_strLinkText = u"Servers";
    EXPECT_TRUE(EditEntry(items, PathOf(items, "Projects"), strings));
    EXPECT_EQ(Fields(items[1]), "Servers|./servers.html|||Servers");
    EXPECT_EQ(items[1].m_children.GetSize(), 3) << "an edit keeps the children";

    EXPECT_TRUE(RemoveEntry(items, PathOf(items, "Home")));
    EXPECT_FALSE(RemoveEntry(items, {9}));
    EXPECT_FALSE(EditEntry(items, {}, strings));
    EXPECT_EQ(Outline(items), "Servers{Current projects,Older project,Under development} About{History,Executives} "
                              "Contact");

    CMenuBarItemArray links;
    // Servers now has a page as its url and Contact has no children, but neither is taken: the
    // result is the entries below the main items, flat and in menu order.
    CollectLinks(items, links);
    EXPECT_EQ(Outline(links), "Current projects Older project Under development History Executives");
}

TEST(MenuEdits, DeepestLevelCountsTheLevelsBelowTheTop)
{
    CMenuBarItemArray items;
    EXPECT_EQ(DeepestLevel(items), 0);
    DefaultMenu(items);
    EXPECT_EQ(DeepestLevel(items), 2);
    // Web Design gets a child, so the count, which starts at 1 for the main items, goes from 2 to
    // 3.
    items[0].m_children[0].m_children.Add(Entry(u"Deep", u"./deep.html"));
    EXPECT_EQ(DeepestLevel(items), 3);
}

} // namespace
