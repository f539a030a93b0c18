// The walks over the site structure: the page being edited, a page by its
// name, a page's bookmarks, on any depth.
#include "editor/site_pages.h"
#include "editor/property_sheet.h"
#include "editor/select_page_dialog.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace halyard::editor;
using halyard::test::ReadSite;
using halyard::test::Utf8;

std::string NameOf(const CSiteNode* node)
{
    return node == nullptr ? "(none)" : Utf8(node->GetAttribute(u"name"));
}

TEST(SitePages, FindsTheFirstMatchDepthFirst)
{
    auto site = ReadSite(uR"(<site>
        <folder name="A"><page name="A1" current_page="false"/><page name="Deep" current_page="True"/></folder>
        <page name="B" current_page="true"/>
        <bookmark name="deep"/>
    </site>)");
    EXPECT_EQ(NameOf(FindCurrentPage(site.get())), "Deep");
    // Any element with the name matches, whatever it is; the first wins.
    EXPECT_EQ(Utf8(FindPageByName(site.get(), CString(u"DEEP"))->m_strName), "page");
    EXPECT_EQ(NameOf(FindPageByName(site.get(), CString(u"a1"))), "A1");
    EXPECT_EQ(FindPageByName(site.get(), CString(u"nowhere")), nullptr);
    // Below a start node only.
    CSiteNode* b = FindPageByName(site.get(), CString(u"B"));
    EXPECT_EQ(FindCurrentPage(site.get(), b), nullptr);
    EXPECT_EQ(FindCurrentPage(nullptr), nullptr);
}

TEST(SitePages, BookmarksOfAPageInOrder)
{
    auto site = ReadSite(uR"(<site><page name="P"><BOOKMARK name="one"/><page name="Q"><bookmark name="inner"/></page>
        <bookmark name=""/><Bookmark name="two"/></page></site>)");
    const std::vector<CString> names = BookmarkNames(site.get(), FindPageByName(site.get(), CString(u"P")));
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(Utf8(names[0]), "one");
    EXPECT_EQ(Utf8(names[1]), "");
    EXPECT_EQ(Utf8(names[2]), "two");
    EXPECT_TRUE(BookmarkNames(site.get(), nullptr).empty());
}

TEST(SitePages, NoLetterCaseBeyondAscii)
{
    EXPECT_TRUE(SameTextNoCase(u"Über-Page", u"Über-PAGE"));
    EXPECT_FALSE(SameTextNoCase(u"über", u"ÜBER"));
    EXPECT_FALSE(SameTextNoCase(u"page", u"pages"));
}

// A site nested far deeper than any call stack could follow: the searches
// and the page picker's tree walk it without recursion.
TEST(SitePages, DeeplyNestedSite)
{
    const int depth = 200000;
    std::u16string text = u"<site>";
    for (int i = 0; i < depth; ++i)
        text += u"<page name=\"p\">";
    text += u"<page name=\"last\" current_page=\"true\"/>";
    auto site = ReadSite(text.c_str());
    EXPECT_EQ(NameOf(FindCurrentPage(site.get())), "last");
    EXPECT_EQ(NameOf(FindPageByName(site.get(), CString(u"LAST"))), "last");

    // The picker shows the levels the tree can lay out, and says so.
    halyard::test::TempSettings settings;
    CSelectPageDialog dialog;
    dialog.m_pSiteStructure = site.get();
    dialog.m_strCurrentPage = u"nothing of that name";
    halyard::test::ModalStep tooDeep(QStringLiteral("siteTooDeep"),
                                     [](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
    dialog.show();
    EXPECT_TRUE(tooDeep.Ran());
    QTreeWidgetItem* item = dialog.m_tree.topLevelItem(0);
    int levels = 0;
    while (item->childCount() == 1) {
        item = item->child(0);
        ++levels;
    }
    EXPECT_EQ(levels, kDeepestEditableLevel);
    EXPECT_EQ(Utf8(item->text(0)), "p");
    dialog.close();
}

} // namespace
