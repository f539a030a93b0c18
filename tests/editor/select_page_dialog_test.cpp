// The page picker on a small site: the tree it shows, what it preselects or
// reopens, when OK closes, the profile entry it writes, the search field,
// and its frame when resized or maximized.
#include "editor/page_tree_images.h"
#include "editor/select_page_dialog.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <string>

namespace {

using namespace halyard::test;

QTreeWidget* TreeOf(QWidget* dialog)
{
    return Control<QTreeWidget>(dialog, CSelectPageDialog::kTreeId);
}

// The tree as text: each item's text, children in braces; a "+" after an
// expanded item.
std::string Outline(QTreeWidgetItem* item)
{
    // The "+" stands for the item's own state and not for what is visible: the children of a
    // closed item are listed too. "Jobs{Intern}" is Jobs closed over Intern, "Jobs+{Intern}" is
    // Jobs open.
    std::string text = Utf8(item->text(0));
    if (item->isExpanded())
        text += "+";
    std::string children;
    for (int i = 0; i < item->childCount(); ++i) {
        // Items hidden by the search are left out with all they hold, and an item whose children
        // are all hidden gets no braces.
        if (!item->child(i)->isHidden())
            children += (children.empty() ? "" : " ") + Outline(item->child(i));
    }
    return children.empty() ? text : text + "{" + children + "}";
}

// Starts at the first top-level item, the root that holds the whole site.
std::string Outline(QWidget* dialog)
{
    return Outline(TreeOf(dialog)->topLevelItem(0));
}

QTreeWidgetItem* Item(QWidget* dialog, const char* text)
{
    // Without a flag for partial or caseless matching the text must be equal, case included, so
    // "News" does not find "news".
    const QList<QTreeWidgetItem*> found = TreeOf(dialog)->findItems(QString::fromUtf8(text), Qt::MatchRecursive);
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_FALSE(found.isEmpty()) << text;
    return found.isEmpty() ? nullptr : found.front();
}

// Gives an empty string when nothing is selected, which the tests use to check for no selection.
std::string Selected(QWidget* dialog)
{
    const QList<QTreeWidgetItem*> selected = TreeOf(dialog)->selectedItems();
    return selected.isEmpty() ? "" : Utf8(selected.front()->text(0));
}

void DoubleClick(QWidget* dialog, QTreeWidgetItem* item)
{
    QTreeWidget* tree = TreeOf(dialog);
    // The click needs a point inside the viewport, so the item is scrolled into view before its
    // rectangle is taken. That rectangle is in viewport coordinates, hence the clicks on
    // viewport() and not on the tree.
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    // The view takes a double click as such only on the item that was pressed just before, so a
    // plain click comes first.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// A missing entry reads as an empty string, so comparing with "" checks that nothing was written.
QString LastExpanded(const TempSettings& settings)
{
    return settings.Store()->value(QStringLiteral("Settings/LastExpanded")).toString();
}

// Fixture that gives each test its own settings and its own parsed site. The dialogs get the site
// as a raw pointer and tests read m_pSelectedNode after the dialog has closed, so the site has to
// outlive both.
class PagePicker : public ::testing::Test {
protected:
    TempSettings m_settings;
    std::unique_ptr<CSiteXml> m_site = ReadSite(kSmallSite);
};

TEST_F(PagePicker, ShowsFoldersAndPagesInAnyCaseAndPreselectsTheCurrentPage)
{
    CSelectPageDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    // The page is named Intern in the site. Finding it shows that the match ignores case, and the
    // outline below shows that each item above it was opened to reach it.
    dialog.m_strCurrentPage = u"INTERN";
    const int result = RunModal(dialog, [&](QWidget* shown) {
        EXPECT_EQ(shown->windowTitle(), "Select Page");
        // Bookmarks and the image element are left out, with what they hold.
        EXPECT_EQ(Outline(shown), "Web Site+{Home Company+{about Jobs+{Intern}} Archive}");
        EXPECT_EQ(Selected(shown), "Intern");
        EXPECT_TRUE(Control(shown, 1)->isEnabled());
        // The module's icon on the root, a page's, a folder's.
        const auto image = [](QTreeWidgetItem* item) { return item->icon(0).pixmap(16).toImage(); };
        // QIcon has no comparison of its own, so both sides are drawn at 16 pixels and compared as
        // images.
        const auto picture = [](int id) { return halyard::editor::LoadModuleIcon(id).pixmap(16).toImage(); };
        EXPECT_EQ(image(TreeOf(shown)->topLevelItem(0)), picture(31047));
        EXPECT_EQ(image(Item(shown, "Jobs")), picture(31046));
        EXPECT_EQ(image(Item(shown, "Company")), picture(131));
        // If both ids gave the same picture, the two checks above could not tell a page from a
        // folder.
        EXPECT_NE(picture(31046), picture(131));
        SaveGrab(shown, QStringLiteral("page_picker_preselected"));
        QTest::mouseClick(Control(shown, 1), Qt::LeftButton);
    });
    ASSERT_EQ(result, QDialog::Accepted);
    ASSERT_NE(dialog.m_pSelectedNode, nullptr);
    // The result is the site's own node, so attributes the tree does not show, such as url, can be
    // read from it.
    EXPECT_EQ(Utf8(dialog.m_pSelectedNode->GetAttribute(u"url")), "./intern.html");
}

TEST_F(PagePicker, SiteWithoutPagesShowsTheRootAndOkDoesNothing)
{
    // Declared before the dialog, so it is destroyed after it.
    auto site = ReadSite(u"<site><bookmark name=\"x\"/></site>");
    CSelectPageDialog dialog;
    dialog.m_pSiteStructure = site.get();
    const int result = RunModal(dialog, [&](QWidget* shown) {
        EXPECT_EQ(Outline(shown), "Web Site+");
        // OK is tried twice: first as the dialog opens, then with the root as the current item.
        // The root is no page, so neither click closes the dialog.
        QTest::mouseClick(Control(shown, 1), Qt::LeftButton);
        EXPECT_TRUE(shown->isVisible());
        TreeOf(shown)->setCurrentItem(TreeOf(shown)->topLevelItem(0));
        QTest::mouseClick(Control(shown, 1), Qt::LeftButton);
        EXPECT_TRUE(shown->isVisible());
        SaveGrab(shown, QStringLiteral("page_picker_empty_site"));
        // Control 2 is Cancel and ends the modal run, which the clicks on OK did not.
        QTest::mouseClick(Control(shown, 2), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(PagePicker, PreOrderSearchFindsTheFirstOfAFolderAndAPageOfOneName)
{
    // The folder and the page inside it differ only in case, so NEWS matches both. The folder is
    // visited first, before its children, and wins.
    auto site = ReadSite(uR"(<site><folder name="News"><page name="news" url="./news.html"/></folder></site>)");
    CSelectPageDialog dialog;
    dialog.m_pSiteStructure = site.get();
    dialog.m_strCurrentPage = u"NEWS";
    RunModal(dialog, [&](QWidget* shown) {
        EXPECT_EQ(Selected(shown), "News");
        // The one child proves that this is the folder, since the page has none.
        EXPECT_EQ(TreeOf(shown)->selectedItems().front()->childCount(), 1);
        // A folder is selected: OK is disabled and does not close.
        EXPECT_FALSE(Control(shown, 1)->isEnabled());
        // Calls accept() directly, past the disabled button: the dialog must refuse a folder there
        // too.
        dialog.accept();
        EXPECT_TRUE(shown->isVisible());
        shown->close();
    });
}

TEST_F(PagePicker, ReopensTheFolderLastExpandedWithNothingSelected)
{
    // Stored in lower case for two reasons: the folder is Company, so the lookup must ignore case,
    // and a write during reopening would show as a changed spelling.
    m_settings.Store()->setValue(QStringLiteral("Settings/LastExpanded"), QStringLiteral("company"));
    CSelectPageDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    RunModal(dialog, [&](QWidget* shown) {
        // Company and the root above it are open, but Jobs inside it stays closed, as only the
        // path to the stored folder is expanded.
        EXPECT_EQ(Outline(shown), "Web Site+{Home Company+{about Jobs{Intern}} Archive}");
        EXPECT_EQ(Selected(shown), "");
        QTreeWidget* tree = TreeOf(shown);
        // Being expanded is not enough: the folder must also be scrolled to where the user sees
        // it.
        EXPECT_TRUE(tree->viewport()->rect().intersects(tree->visualItemRect(Item(shown, "Company"))));
        SaveGrab(shown, QStringLiteral("page_picker_last_expanded"));
        shown->close();
    });
    // Reopening it wrote nothing; the user's expanding does.
    EXPECT_EQ(LastExpanded(m_settings), "company");
}

TEST_F(PagePicker, ThePromptOfTheLinkDialogPreselectsNothing)
{
    // Jobs is a page that holds a page, so the stored name need not be a folder's.
    m_settings.Store()->setValue(QStringLiteral("Settings/LastExpanded"), QStringLiteral("Jobs"));
    CSelectPageDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    // No item has this text, so the picker falls back to the stored entry: it opens the path down
    // to Jobs and selects nothing.
    dialog.m_strCurrentPage = u"Click 'Select' to choose a page";
    RunModal(dialog, [&](QWidget* shown) {
        EXPECT_EQ(Outline(shown), "Web Site+{Home Company+{about Jobs+{Intern}} Archive}");
        EXPECT_EQ(Selected(shown), "");
        shown->close();
    });
}

TEST_F(PagePicker, ExpandingWritesLastExpandedButNotForTheRoot)
{
    CSelectPageDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    RunModal(dialog, [&](QWidget* shown) {
        QTreeWidget* tree = TreeOf(shown);
        // The root is already open, and expanding an open item does nothing, so it is closed
        // first.
        tree->collapseItem(tree->topLevelItem(0));
        tree->expandItem(tree->topLevelItem(0));
        EXPECT_EQ(LastExpanded(m_settings), "");
        tree->setFocus();
        tree->setCurrentItem(Item(shown, "Company"));
        // Expands the closed folder as a user would from the keyboard. The entry gets the item's
        // own spelling.
        QTest::keyClick(tree, Qt::Key_Right);
        EXPECT_EQ(LastExpanded(m_settings), "Company");
        shown->close();
    });
}

TEST_F(PagePicker, DoubleClickClosesOnAPageOnly)
{
    CSelectPageDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    const int result = RunModal(dialog, [&](QWidget* shown) {
        // The root starts open, so this double click closes it.
        DoubleClick(shown, TreeOf(shown)->topLevelItem(0));
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(TreeOf(shown)->topLevelItem(0)->isExpanded());
        // Opens the root again, since Company has to be visible before it can be clicked. Opening
        // Company then does the same for Jobs.
        DoubleClick(shown, TreeOf(shown)->topLevelItem(0));
        DoubleClick(shown, Item(shown, "Company"));
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(Item(shown, "Company")->isExpanded());
        EXPECT_FALSE(Control(shown, 1)->isEnabled());
        DoubleClick(shown, Item(shown, "Jobs")); // a page with a page inside
    });
    ASSERT_EQ(result, QDialog::Accepted);
    ASSERT_NE(dialog.m_pSelectedNode, nullptr);
    EXPECT_EQ(Utf8(dialog.m_pSelectedNode->GetAttribute(u"name")), "Jobs");
}

TEST_F(PagePicker, SearchKeepsMatchesWithTheirAncestorsAndClearingRestoresTheTree)
{
    CSelectPageDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    // Preselecting about opens Company before the search begins, and this is the state that
    // clearing the field must bring back.
    dialog.m_strCurrentPage = u"about";
    RunModal(dialog, [&](QWidget* shown) {
        auto* find = Control<QLineEdit>(shown, CSelectPageDialog::kFindId);
        // Matching ignores case and looks anywhere in the text: "TER" is found in Intern alone.
        // Jobs, Company and the root stay as its ancestors, opened so that it can be seen.
        QTest::keyClicks(find, "TER");
        EXPECT_EQ(Outline(shown), "Web Site+{Company+{Jobs+{Intern}}}");
        EXPECT_EQ(Selected(shown), ""); // about is hidden, so no longer chosen
        SaveGrab(shown, QStringLiteral("page_picker_search"));
        // The field now holds "TERx", which matches nothing. The root stays even then.
        QTest::keyClicks(find, "x");
        EXPECT_EQ(Outline(shown), "Web Site+");
        // Nothing the search opened counts as the user's expanding.
        EXPECT_EQ(LastExpanded(m_settings), "");
        find->clear();
        // Company is open as before the search, while Jobs, which the search had opened, is closed
        // again.
        EXPECT_EQ(Outline(shown), "Web Site+{Home Company+{about Jobs{Intern}} Archive}");
        TreeOf(shown)->setCurrentItem(Item(shown, "Intern"));
        QTest::mouseClick(Control(shown, 1), Qt::LeftButton);
    });
    EXPECT_EQ(Utf8(dialog.m_pSelectedNode->GetAttribute(u"name")), "Intern");
}

// Enter in the find field: a single match is selected, and OK's rule then
// takes a page and keeps the dialog open on a folder; with several matches
// nothing is chosen for the user.
TEST_F(PagePicker, EnterInTheFindFieldSelectsTheOnlyMatch)
{
    struct Case {
        const char* typed;
        bool accepted;
        const char* selected;
    };
    // "compan" matches only Company, a folder, so it is selected but not accepted. "o" is in Home,
    // Company, about and Jobs, so nothing is selected.
    const Case cases[] = {{"intern", true, "Intern"}, {"compan", false, "Company"}, {"o", false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CSelectPageDialog dialog;
        dialog.m_pSiteStructure = m_site.get();
        std::string selected;
        const int result = RunModal(dialog, [&](QWidget* shown) {
            auto* find = Control<QLineEdit>(shown, CSelectPageDialog::kFindId);
            find->setFocus();
            QTest::keyClicks(find, c.typed);
            QTest::keyClick(find, Qt::Key_Return);
            selected = Selected(shown);
            // After an accepted Enter the dialog is already hidden, and reject() would replace its
            // result. It is called only to end the run when Enter left the dialog open.
            if (shown->isVisible())
                static_cast<QDialog*>(shown)->reject();
        });
        EXPECT_EQ(result == QDialog::Accepted, c.accepted);
        EXPECT_EQ(selected, c.selected);
        if (c.accepted && dialog.m_pSelectedNode != nullptr) {
            EXPECT_EQ(Utf8(dialog.m_pSelectedNode->GetAttribute(u"name")), c.selected);
        }
    }
}

// Tab from the find field into the tree leaves an item visibly chosen: the
// first match of a search, else the item the tree stands on.
TEST_F(PagePicker, TabIntoTheTreeShowsACurrentItem)
{
    // With nothing typed there is no search and the tree stands on its root. "job" leaves Jobs as
    // the first match.
    const std::pair<const char*, const char*> cases[] = {{"", "Web Site"}, {"job", "Jobs"}};
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        CSelectPageDialog dialog;
        dialog.m_pSiteStructure = m_site.get();
        RunModal(dialog, [&](QWidget* shown) {
            shown->activateWindow();
            // hasFocus() is true only in the active window, so the test waits for activation
            // before it moves the focus.
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
            auto* find = Control<QLineEdit>(shown, CSelectPageDialog::kFindId);
            find->setFocus();
            QTest::keyClicks(find, typed);
            // Nothing is selected up to here, so the selection found after Tab is Tab's doing.
            EXPECT_EQ(Selected(shown), "");
            QTest::keyClick(find, Qt::Key_Tab);
            EXPECT_TRUE(TreeOf(shown)->hasFocus());
            EXPECT_EQ(Selected(shown), expected);
            // The current item is checked besides the selection, because the arrow keys start from
            // it.
            EXPECT_EQ(TreeOf(shown)->currentItem(), Item(shown, expected));
            static_cast<QDialog*>(shown)->reject();
        });
    }
}

// The General page shows its pictures as they are when selected; so does
// the picker.
TEST_F(PagePicker, TheSelectedItemsPictureIsNotTinted)
{
    CSelectPageDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    dialog.m_strCurrentPage = u"about";
    RunModal(dialog, [&](QWidget* shown) {
        // One item of each kind: the root, a folder and a page.
        for (const char* name : {"Web Site", "Company", "about"}) {
            const QIcon icon = Item(shown, name)->icon(0);
            // When an icon has no picture for the Selected mode, Qt makes one by tinting the
            // normal one. Equal images mean that this does not happen here.
            EXPECT_EQ(icon.pixmap(16, 16, QIcon::Selected).toImage(), icon.pixmap(16, 16, QIcon::Normal).toImage())
                << name;
        }
        TreeOf(shown)->setCurrentItem(Item(shown, "Web Site"));
        SaveGrab(shown, QStringLiteral("page_picker_root_selected"));
        static_cast<QDialog*>(shown)->reject();
    });
}

TEST_F(PagePicker, ResizingMovesTheControlsByTheChange)
{
    CSelectPageDialog dialog;
    dialog.m_pSiteStructure = m_site.get();
    RunModal(dialog, [&](QWidget* shown) {
        QWidget* tree = TreeOf(shown);
        QWidget* ok = Control(shown, 1);
        QWidget* cancel = Control(shown, 2);
        QWidget* find = Control(shown, CSelectPageDialog::kFindId);
        QWidget* grip = Control(shown, CResizableDialog::kGripId);
        // The positions at the opening size are the base for all the later checks, so they are
        // taken before the first resize.
        const QSize start = shown->size();
        const QRect treeAt = tree->geometry(), okAt = ok->geometry(), cancelAt = cancel->geometry(),
                    findAt = find->geometry();
        EXPECT_EQ(grip->geometry().bottomRight(), shown->rect().bottomRight());
        EXPECT_EQ(shown->minimumSize(), start);

        shown->resize(start + QSize(100, 50));
        // The tree takes up the whole change: its right edge moves by 100 and its bottom edge by
        // 50, while the top left corner stays.
        EXPECT_EQ(tree->geometry(), treeAt.adjusted(0, 0, 100, 50));
        // The buttons keep their size and move with the bottom right corner.
        EXPECT_EQ(ok->geometry(), okAt.translated(100, 50));
        EXPECT_EQ(cancel->geometry(), cancelAt.translated(100, 50));
        // The find field only gets wider and does not move down, as it sits above the tree's
        // changing edge.
        EXPECT_EQ(find->geometry(), findAt.adjusted(0, 0, 100, 0));
        EXPECT_EQ(grip->geometry().bottomRight(), shown->rect().bottomRight());
        SaveGrab(shown, QStringLiteral("page_picker_resized"));

        // Smaller than the template is refused; back to it, everything is
        // where it started.
        shown->resize(start - QSize(60, 40));
        // The minimum size is the opening size, so asking for 60 by 40 less ends at the opening
        // size.
        EXPECT_EQ(shown->size(), start);
        EXPECT_EQ(tree->geometry(), treeAt);
        EXPECT_EQ(ok->geometry(), okAt);

        shown->showMaximized();
        // The window system may change the state later, so this waits instead of checking once.
        QTRY_VERIFY(shown->isMaximized());
        EXPECT_FALSE(grip->isVisible());
        // The maximized size depends on the screen, so the button's shift is compared with the
        // growth measured, not with fixed numbers.
        EXPECT_EQ(ok->geometry().bottomRight() - okAt.bottomRight(),
                  QPoint(shown->width() - start.width(), shown->height() - start.height()));
        shown->showNormal();
        QTRY_VERIFY(!shown->isMaximized());
        EXPECT_TRUE(grip->isVisible());
        shown->close();
    });
}

} // namespace
