// The General page on its own: the tree it builds, the buttons' rules, the
// moves and their refusals, and the menu that the tree shows.
#include "editor/general_page.h"
#include "editor/menu_clipboard.h"
#include "editor/page_tree_images.h"
#include "editor/tree_images.h"
#include "editor/menu_sheet_helpers.h"
#include "support/widget_test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QToolTip>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

using halyard::test::CloseLeftoverModals;
using halyard::test::Fields;
using halyard::test::FillWithDefaultMenu;
using halyard::test::ItemLabelled;
using halyard::test::ModalStep;
using halyard::test::Outline;
using halyard::test::SaveGrab;
using halyard::test::TypeTextAndAccept;

namespace {

// The form that Outline gives: main items parted by spaces, the links of each in braces and parted
// by commas. A main item without links has no braces.
const char kDefaultOutline[] =
    "Home{Web Design,Hosting} Projects{Current projects,Older project,Under development} About{History,Executives}";

// Fits ModalStep as an action. The cast is unchecked, so it may only be given a widget that is a
// QDialog.
void Reject(QWidget* dialog)
{
    static_cast<QDialog*>(dialog)->reject();
}

class GeneralPageTest : public ::testing::Test {
protected:
    // The records go in before OnInitDialog, which builds the tree from them. The page is then
    // shown at a fixed size and waited for, because several tests click at positions taken from
    // the tree's layout.
    void Open(bool defaultMenu = true)
    {
        if (defaultMenu)
            FillWithDefaultMenu(page);
        page.OnInitDialog();
        page.resize(520, 380);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    void SetUp() override { Open(); }
    // A step that failed may leave a dialog open, which would get in the way of the next test.
    void TearDown() override { CloseLeftoverModals(); }

    QTreeWidgetItem* Item(const char* label) { return ItemLabelled(page.m_tree, label); }
    void Select(const char* label)
    {
        // Clearing the selection is how the tests get "nothing selected"; setCurrentItem selects
        // the item as well as making it current.
        if (label == nullptr)
            page.m_tree->clearSelection();
        else
            page.m_tree->setCurrentItem(Item(label));
    }
    std::string SelectedLabel()
    {
        // Answers a fixed word for no selection, so that the tests can compare it like any label.
        QTreeWidgetItem* selected = page.Selected();
        return selected != nullptr ? selected->text(0).toStdString() : "(none)";
    }
    // The control ids are objectNames, as in the dialogs; an unknown id gives null.
    QPushButton* Button(int id) { return page.findChild<QPushButton*>(QString::number(id)); }

    CGeneralPage page;
};

class EmptyGeneralPageTest : public GeneralPageTest {
protected:
    // The page has been initialised once with no records. A test that adds some has to call
    // OnInitDialog again to see them in the tree.
    void SetUp() override { Open(false); }
};

TEST_F(GeneralPageTest, ShowsTheDefaultMenuWithFoldersExpandedAndPagesBelow)
{
    EXPECT_EQ(page.objectName(), "31761");
    EXPECT_EQ(page.m_tree->objectName(), "345");
    EXPECT_EQ(Outline(page), kDefaultOutline);
    for (int i = 0; i < page.m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* header = page.m_tree->topLevelItem(i);
        EXPECT_EQ(MenuTreeImage(header), kFolderImage);
        EXPECT_TRUE(header->isExpanded());
        // The records are nested like the items: the entry behind a main item holds as many
        // children as the item shows.
        EXPECT_EQ(page.EntryOf(header)->m_children.GetSize(), header->childCount()) << "the tree shows the hierarchy";
        for (int j = 0; j < header->childCount(); ++j)
            EXPECT_EQ(MenuTreeImage(header->child(j)), kPageImage);
    }
    // Fields begins with the text and the address. PARENT in the address marks a main item; a link
    // without an address has nothing there.
    EXPECT_EQ(Fields(*page.EntryOf(Item("Home"))), "Home|PARENT|1|home|");
    EXPECT_EQ(Fields(*page.EntryOf(Item("Hosting"))), "Hosting|||server|");
    EXPECT_EQ(page.Selected(), nullptr);

    const std::pair<int, const char*> buttons[] = {{751, "&Add Main..."}, {750, "Add &Sub..."}, {5028, "&Edit..."},
                                                   {1347, "&Remove"},     {606, "&Copy"},       {1182, "&Paste"},
                                                   {5037, "Move &Up"},    {5038, "Move &Down"}};
    for (const auto& [id, caption] : buttons) {
        // ASSERT, because the next line goes through the pointer.
        ASSERT_NE(Button(id), nullptr) << id;
        EXPECT_EQ(Button(id)->text().toStdString(), caption);
    }
    SaveGrab(&page, "general_page_default_menu");
}

// A main item that is selected takes the link itself, a selected link passes it to its own main
// item, and with nothing selected the first main item gets it. In each case the link goes last.
TEST_F(GeneralPageTest, AddSubPutsTheLinkUnderTheSelectionsMainItem)
{
    struct Case {
        const char* selected;
        const char* outline;
    };
    const Case cases[] = {
        {nullptr, "Home{Web Design,Hosting,News} Projects{Current projects,Older project,Under development} "
                  "About{History,Executives}"},
        {"Projects", "Home{Web Design,Hosting} Projects{Current projects,Older project,Under development,News} "
                     "About{History,Executives}"},
        {"Executives", "Home{Web Design,Hosting} Projects{Current projects,Older project,Under development} "
                       "About{History,Executives,News}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected != nullptr ? c.selected : "nothing selected");
        // One page serves all the cases, so the records are emptied and filled again. OnInitDialog
        // then has to replace the tree and not add to it, or the second outline would show the
        // menu twice.
        page.m_menuItems.RemoveAll();
        FillWithDefaultMenu(page);
        page.OnInitDialog();
        Select(c.selected);
        std::string preset;
        // The step is made before OnAddSub, which returns only once its dialog has closed. The
        // preset is read before typing, because the typed text takes its place.
        ModalStep step(QStringLiteral("31762"), [&](QWidget* dialog) {
            preset = dialog->findChild<QLineEdit*>(QStringLiteral("142"))->text().toStdString();
            TypeTextAndAccept(dialog, "News");
        });
        page.OnAddSub();
        ASSERT_TRUE(step.Ran());
        EXPECT_EQ(preset, "Link");
        EXPECT_EQ(Outline(page), c.outline);
        QTreeWidgetItem* added = Item("News");
        // The text that was typed appears in the first field and again in the last, the link's own
        // copy of it.
        EXPECT_EQ(Fields(*page.EntryOf(added)), "News||||News");
        EXPECT_EQ(MenuTreeImage(added), kPageImage);
        EXPECT_FALSE(added->isSelected());
        // Adding leaves the selection where it was, so several links in a row can go under the
        // same main item.
        EXPECT_EQ(SelectedLabel(), c.selected != nullptr ? c.selected : "(none)");
    }
}

TEST_F(EmptyGeneralPageTest, AddSubOnAnEmptyTreeFirstMakesTheHeader)
{
    ModalStep step(QStringLiteral("31762"), [](QWidget* dialog) { TypeTextAndAccept(dialog, "Start"); });
    page.OnAddSub();
    ASSERT_TRUE(step.Ran());
    EXPECT_EQ(Outline(page), "Header{Start}");
    // The main item made on the way differs from one made with Add Main: it has 1 and 0 in its
    // third and fourth fields, where the other has nothing.
    EXPECT_EQ(Fields(*page.EntryOf(Item("Header"))), "Header|PARENT|1|0|");
    EXPECT_EQ(MenuTreeImage(Item("Header")), kFolderImage);
    EXPECT_TRUE(Item("Header")->isExpanded());
}

TEST_F(GeneralPageTest, AddMainAppendsAtTheEndWhateverIsSelectedAndCancelChangesNothing)
{
    // A link is selected on purpose: the new main item has to go to the end of the menu and not
    // next to Home.
    Select("Web Design");
    {
        std::string caption;
        ModalStep step(QStringLiteral("31049"), [&](QWidget* dialog) {
            caption = dialog->windowTitle().toStdString();
            TypeTextAndAccept(dialog, "Contact");
        });
        page.OnAddMain();
        ASSERT_TRUE(step.Ran());
        EXPECT_EQ(caption, "Add Header");
    }
    EXPECT_EQ(Outline(page), std::string(kDefaultOutline) + " Contact");
    EXPECT_EQ(Fields(*page.EntryOf(Item("Contact"))), "Contact|PARENT|||");
    EXPECT_FALSE(Item("Contact")->isSelected());
    EXPECT_EQ(SelectedLabel(), "Web Design");

    const std::string before = Outline(page);
    // 31049 is the dialog that Add Main opens and 31762 the one for Add Sub, so each round picks
    // the command that brings up the dialog its step waits for.
    for (int dialog : {31049, 31762}) {
        ModalStep step(QString::number(dialog), Reject);
        dialog == 31049 ? page.OnAddMain() : page.OnAddSub();
        ASSERT_TRUE(step.Ran());
    }
    EXPECT_EQ(Outline(page), before);
    // The records match the tree although OnApply has not been called: the page keeps them in step
    // with each change.
    EXPECT_EQ(Outline(page.m_menuItems), Outline(page));
}

TEST_F(GeneralPageTest, EditChangesALinksCopyOfItsTextAndNeverAMainItemsAddress)
{
    Select("Hosting");
    std::string caption;
    {
        ModalStep step(QStringLiteral("31762"), [&](QWidget* dialog) {
            caption = dialog->windowTitle().toStdString();
            TypeTextAndAccept(dialog, "Servers");
        });
        page.OnEdit();
        ASSERT_TRUE(step.Ran());
    }
    EXPECT_EQ(caption, "Edit Link");
    // The typed text replaces the first field and fills the last, which was empty before the edit.
    // The icon stays.
    EXPECT_EQ(Fields(*page.EntryOf(Item("Servers"))), "Servers|||server|Servers");

    Select("About");
    {
        ModalStep step(QStringLiteral("31049"), [&](QWidget* dialog) {
            caption = dialog->windowTitle().toStdString();
            TypeTextAndAccept(dialog, "Team");
        });
        page.OnEdit();
        ASSERT_TRUE(step.Ran());
    }
    EXPECT_EQ(caption, "Edit Header");
    // A main item goes through the other dialog. Its address stays PARENT and its last field stays
    // empty; a link's text would have been copied there.
    EXPECT_EQ(Fields(*page.EntryOf(Item("Team"))), "Team|PARENT|1|user|");

    // A cancelled edit, and an edit with nothing selected, change nothing.
    const std::string before = Outline(page);
    Select("Team");
    {
        ModalStep step(QStringLiteral("31049"), Reject);
        page.OnEdit();
        ASSERT_TRUE(step.Ran());
    }
    Select(nullptr);
    // No step waits here, since no dialog may open when nothing is selected.
    page.OnEdit();
    EXPECT_EQ(Outline(page), before);
    EXPECT_EQ(Fields(*page.EntryOf(Item("Team"))), "Team|PARENT|1|user|");
}

TEST_F(GeneralPageTest, DoubleClickEditsAndThenTheTreeExpandsOrCollapses)
{
    QTreeWidgetItem* projects = Item("Projects");
    // Taken while the tree is laid out with every main item expanded; the clicks below all go to
    // this point.
    const QPoint at = page.m_tree->visualItemRect(projects).center();
    bool opened = false;
    ModalStep step(QStringLiteral("31049"), [&](QWidget* dialog) {
        opened = true;
        Reject(dialog);
    });
    // As a person's double click arrives: a click, then the double click
    // and its release.
    QTest::mouseClick(page.m_tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(page.m_tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(page.m_tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(opened);
    // Projects was expanded when the page opened. The double click first runs the dialog and then
    // still reaches the tree, which collapses the item.
    EXPECT_FALSE(projects->isExpanded());
}

// A click below the items is no click on an entry: the selection stays for
// the buttons, and a double click there edits it.
TEST_F(GeneralPageTest, AClickBelowTheItemsKeepsTheSelectionAndADoubleClickThereEditsIt)
{
    Select("History");
    QWidget* viewport = page.m_tree->viewport();
    // Four pixels above the lower edge of the view. The check that no item is there keeps the test
    // honest if rows or the page change their height.
    const QPoint below(20, viewport->height() - 4);
    ASSERT_EQ(page.m_tree->itemAt(below), nullptr);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
    EXPECT_EQ(SelectedLabel(), "History");
    EXPECT_TRUE(page.m_tree->hasFocus());

    ModalStep add(QStringLiteral("31762"), [](QWidget* dialog) { TypeTextAndAccept(dialog, "News"); });
    // The real button is clicked and not the method called, to show that the click in the empty
    // area left the selection in place for it: News goes under About, the main item of History.
    QTest::mouseClick(Button(750), Qt::LeftButton);
    ASSERT_TRUE(add.Ran());
    EXPECT_EQ(Outline(page), "Home{Web Design,Hosting} Projects{Current projects,Older project,Under development} "
                             "About{History,Executives,News}");

    std::string caption;
    ModalStep edit(QStringLiteral("31762"), [&](QWidget* dialog) {
        caption = dialog->windowTitle().toStdString();
        Reject(dialog);
    });
    // Sent like a person's double click: a press and release first, then the double click and its
    // release.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, below);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
    EXPECT_TRUE(edit.Ran());
    EXPECT_EQ(caption, "Edit Link");
    EXPECT_EQ(SelectedLabel(), "History");
}

// The selected row in a lighter colour while the focus is elsewhere, so
// that a person sees where the keys go; still apart from the background.
TEST_F(GeneralPageTest, TheSelectedRowLooksDifferentWithAndWithoutTheFocus)
{
    // Only an active window can give the tree the keyboard focus, and the colours compared below
    // depend on that focus.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    Select("Hosting");
    const QRect row = page.m_tree->visualItemRect(Item("Hosting"));
    // Six pixels from the right edge and halfway down the row, away from the picture and the short
    // caption, so that the colour read is the row's own.
    const QPoint spot(page.m_tree->viewport()->width() - 6, row.center().y());
    // Grabs the view anew at each call, so the same pixel can be read before and after the focus
    // moves.
    const auto colourAt = [&] { return page.m_tree->viewport()->grab().toImage().pixelColor(spot); };

    page.m_tree->setFocus();
    ASSERT_TRUE(page.m_tree->hasFocus());
    const QColor focused = colourAt();
    SaveGrab(&page, "general_page_selection_focused");
    Button(606)->setFocus();
    ASSERT_FALSE(page.m_tree->hasFocus());
    const QColor unfocused = colourAt();
    SaveGrab(&page, "general_page_selection_unfocused");

    // Lightness runs from 0 to 255. With a highlight of 120 and a white background of 255, the
    // focused row has to be within 112 to 128, and the unfocused one more than 40 above the
    // focused row and below 235.
    const int highlight = page.m_tree->palette().color(QPalette::Active, QPalette::Highlight).lightness();
    const int background = page.m_tree->palette().color(QPalette::Active, QPalette::Base).lightness();
    EXPECT_NEAR(focused.lightness(), highlight, 8);
    EXPECT_GT(unfocused.lightness(), focused.lightness() + 40) << "lighter without the focus";
    EXPECT_LT(unfocused.lightness(), background - 20) << "but still a selection";
}

// A caption that the tree cuts off shows whole as the tooltip; one that
// fits has none. The buttons name the keys that do the same in the tree.
TEST_F(GeneralPageTest, TooltipsShowCutCaptionsAndNameTheButtonsKeys)
{
    // Wider than the tree by far. It is set on the item alone, after which the item can no longer
    // be found as "Hosting" and is reached by its place: the second child of the first main item.
    const QString longCaption = QString(200, QLatin1Char('w'));
    Item("Hosting")->setText(0, longCaption);
    const auto tipOver = [&](QTreeWidgetItem* item) {
        QWidget* viewport = page.m_tree->viewport();
        const QPoint at = page.m_tree->visualItemRect(item).center();
        // The event is sent straight to the view, so no mouse has to rest there and no delay has
        // to pass before the answer can be read.
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The caption that fits is asked first: a tooltip left visible from the other one would be
    // read as its own.
    EXPECT_EQ(tipOver(Item("Home")), QString());
    EXPECT_EQ(tipOver(page.m_tree->topLevelItem(0)->child(1)), longCaption);
    // Tooltips belong to the application and not to the page, so this one is taken down before it
    // can reach another test.
    QToolTip::hideText();

    // The texts are searched for within the tooltip. The one for F2 has no closing bracket, which
    // leaves room for more keys after it.
    const std::pair<int, const char*> keys[] = {{751, "(Shift+Insert)"}, {750, "(Insert)"},   {5028, "(F2"},
                                                {1347, "(Delete)"},      {606, "(Ctrl+C)"},   {1182, "(Ctrl+V)"},
                                                {5037, "(Alt+Up)"},      {5038, "(Alt+Down)"}};
    for (const auto& [id, key] : keys)
        EXPECT_TRUE(Button(id)->toolTip().contains(QString::fromUtf8(key))) << id << " " << Button(id)->toolTip().toStdString();
}

// The tree's two pictures are the module's folder and page, the same
// selected or not.
TEST_F(GeneralPageTest, MainItemsShowTheFolderPictureAndLinksThePagePicture)
{
    // QIcon has no comparison, so the pictures are drawn at 16 by 16 and compared as images.
    const auto picture = [](const QIcon& icon, QIcon::Mode mode) { return icon.pixmap(16, 16, mode).toImage(); };
    const QImage folder = picture(halyard::editor::LoadModuleIcon(halyard::editor::kFolderIconId), QIcon::Normal);
    const QImage pageImage = picture(halyard::editor::LoadModuleIcon(halyard::editor::kPageIconId), QIcon::Normal);
    // If the two pictures were equal, or both empty, the comparisons below could not tell a main
    // item from a link.
    ASSERT_NE(folder, pageImage);
    for (int i = 0; i < page.m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* header = page.m_tree->topLevelItem(i);
        // Qt may tint an icon for a selected row unless it is given a picture for that mode, so
        // both modes are drawn.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) {
            EXPECT_EQ(picture(header->icon(0), mode), folder) << header->text(0).toStdString();
            for (int j = 0; j < header->childCount(); ++j)
                EXPECT_EQ(picture(header->child(j)->icon(0), mode), pageImage) << header->child(j)->text(0).toStdString();
        }
    }
}

// Move Up and Move Down: the selected entry, the button, the menu after,
// the selection after and whether the moved entry shows collapsed.
TEST_F(GeneralPageTest, MovesFollowTheirRulesAtTheEndsAndInTheMiddle)
{
    using Action = void (CGeneralPage::*)();
    struct Case {
        const char* selected;
        Action action;
        const char* outline;
    };
    const Action up = &CGeneralPage::OnMoveUp;
    const Action down = &CGeneralPage::OnMoveDown;
    // A main item moves with all its links. A link moves only among the links of its own main
    // item: Current projects is the first under Projects and does not go up into Home. The two
    // rows without a selection show that both commands then do nothing.
    const Case cases[] = {
        {"Home", up, kDefaultOutline},
        {"About", down, kDefaultOutline},
        {"Projects", up,
         "Projects{Current projects,Older project,Under development} Home{Web Design,Hosting} About{History,Executives}"},
        {"Home", down,
         "Projects{Current projects,Older project,Under development} Home{Web Design,Hosting} About{History,Executives}"},
        {"About", up,
         "Home{Web Design,Hosting} About{History,Executives} Projects{Current projects,Older project,Under development}"},
        {"Web Design", down,
         "Home{Hosting,Web Design} Projects{Current projects,Older project,Under development} About{History,Executives}"},
        {"Hosting", up,
         "Home{Hosting,Web Design} Projects{Current projects,Older project,Under development} About{History,Executives}"},
        {"Under development", up,
         "Home{Web Design,Hosting} Projects{Current projects,Under development,Older project} About{History,Executives}"},
        {"Current projects", up, kDefaultOutline},
        {"Under development", down, kDefaultOutline},
        {nullptr, up, kDefaultOutline},
        {nullptr, down, kDefaultOutline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected != nullptr ? c.selected : "nothing") +
                     (c.action == up ? " up" : " down"));
        // Each case starts again from the default menu, because the moves of the one before
        // changed both the records and the tree.
        page.m_menuItems.RemoveAll();
        FillWithDefaultMenu(page);
        page.OnInitDialog();
        Select(c.selected);
        // Kept only to be compared with the selection after the move; the item may be gone by
        // then, so it is not looked into.
        QTreeWidgetItem* before = page.Selected();
        (page.*c.action)();
        EXPECT_EQ(Outline(page), c.outline);
        // The records have to be in the new order as well, without OnApply.
        EXPECT_EQ(Outline(page.m_menuItems), Outline(page));
        EXPECT_EQ(SelectedLabel(), c.selected != nullptr ? c.selected : "(none)");
        // Each move that took place left a new, collapsed item; a refused
        // one left everything as it was.
        const bool moved = c.selected != nullptr && page.Selected() != before;
        // The test goes by the item and not by the outline. Home up, About down and Current
        // projects up leave the order as it was, yet they count as moves: the entry is made anew
        // in the same place. Under development down is the one case with a selection that keeps
        // its item.
        if (moved) {
            EXPECT_FALSE(page.Selected()->isExpanded());
        } else if (c.selected != nullptr) {
            EXPECT_EQ(std::string(c.selected), "Under development") << "only the last link's Move Down is refused";
        }
    }
}

TEST_F(EmptyGeneralPageTest, AMovedMainItemTakesEveryEntryBelowItWhateverTheirRecordsSay)
{
    // A link whose address is the text PARENT reads as a main item; it
    // still goes along with the main item above it.
    CMenuBarItem first;
    first.m_strText = u"First";
    first.m_strUrl = u"PARENT";
    // Copied before First gets its links, so Second has the PARENT address but nothing below it.
    CMenuBarItem second = first;
    second.m_strText = u"Second";
    CMenuBarItem odd;
    odd.m_strText = u"Odd";
    odd.m_strUrl = u"PARENT";
    CMenuBarItem plain;
    plain.m_strText = u"Plain";
    plain.m_strUrl = u"./plain.html";
    first.m_children.Add(odd);
    first.m_children.Add(plain);
    page.m_menuItems.Add(first);
    page.m_menuItems.Add(second);
    page.OnInitDialog();

    Select("First");
    page.OnMoveDown();
    // Odd stays a link under First although its address reads PARENT. The move follows the nesting
    // of the entries; going by the address would have split First's links or left Odd behind.
    EXPECT_EQ(Outline(page), "Second First{Odd,Plain}");
    EXPECT_EQ(Fields(*page.EntryOf(Item("Odd"))), "Odd|PARENT|||");
}

// The page is never shown here: removing works on the tree and the records alone and opens no
// dialog that a step would have to answer.
TEST(GeneralPageRecords, RemovingTakesTheEntryWithEverythingBelowItFromTheMenu)
{
    CGeneralPage page;
    FillWithDefaultMenu(page);
    page.OnInitDialog();

    page.m_tree->setCurrentItem(ItemLabelled(page.m_tree, "Projects"));
    page.OnRemove();
    EXPECT_EQ(Outline(page), "Home{Web Design,Hosting} About{History,Executives}");
    // Compares the records with the tree right after the removal, so a link of Projects left
    // behind in the menu would show.
    EXPECT_EQ(Outline(page.m_menuItems), Outline(page)) << "the main item and its three links";

    page.m_tree->setCurrentItem(ItemLabelled(page.m_tree, "History"));
    page.OnRemove();
    // Taking out an item may leave another one selected, so the selection is cleared to be sure
    // that the next call finds none.
    page.m_tree->clearSelection();
    page.OnRemove();
    EXPECT_EQ(Outline(page.m_menuItems), "Home{Web Design,Hosting} About{Executives}")
        << "nothing selected removes nothing";
    EXPECT_EQ(Outline(page), Outline(page.m_menuItems));
}

TEST_F(EmptyGeneralPageTest, ApplyingRebuildsTheMenuFromTheTreeAtAnyDepth)
{
    // Five levels, with every string set, around a main item without links.
    CMenuBarItem level;
    // Built from the inside out: Level 5 is made first and has no children, then each round makes
    // the entry above and puts the last one into it. After the round for depth 1, level holds
    // Level 1 with the other four nested in it.
    for (int depth = 5; depth >= 1; --depth) {
        CMenuBarItem above;
        const std::string name = "Level " + std::to_string(depth);
        above.m_strText = CString::FromUtf8(name);
        above.m_strUrl = CString::FromUtf8("./" + name + ".html");
        above.m_strTarget = u"_blank";
        above.m_strIcon = u"star";
        above.m_strLinkText = CString::FromUtf8(name + " copy");
        if (depth < 5)
            above.m_children.Add(level);
        level = above;
    }
    // A main item with no links after the deep one, so that the rebuilding has to come back up to
    // the top level before it goes on.
    CMenuBarItem lone;
    lone.m_strText = u"Lone";
    lone.m_strUrl = u"PARENT";
    page.m_menuItems.Add(level);
    page.m_menuItems.Add(lone);
    // The encoded form takes in the strings that Outline leaves out, so one comparison covers
    // targets, icons and link texts at every level.
    const QByteArray before = EncodeMenuItems(page.m_menuItems);

    page.OnInitDialog();
    EXPECT_EQ(Outline(page), "Level 1{Level 2{Level 3{Level 4{Level 5}}}} Lone");
    page.OnApply();
    // Nothing was edited, so going from the records to the tree and back has to give the same
    // bytes.
    EXPECT_EQ(EncodeMenuItems(page.m_menuItems), before);

    // After edits the menu is the tree as it stands.
    page.m_tree->setCurrentItem(ItemLabelled(page.m_tree, "Level 4"));
    // Level 5 goes with Level 4, which leaves Level 3 as the deepest entry, without braces.
    page.OnRemove();
    page.OnApply();
    EXPECT_EQ(Outline(page.m_menuItems), "Level 1{Level 2{Level 3}} Lone");
}

} // namespace
