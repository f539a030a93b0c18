// The property sheet as a screen reader reads it, through Qt's
// accessibility interfaces: the General page's controls, the live preview
// in words, the tree's rows with their kinds and levels and the events of
// opening and closing them, and one focused object while the focus moves.
#include "core/sitora_extension.h"
#include "editor/live_preview.h"
#include "editor/menu_clipboard.h"
#include "editor/menu_sheet_helpers.h"
#include "editor/property_sheet.h"
#include "platform/qt/window_handle.h"
#include "tests/editor/accessibility_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <map>
#include <set>
#include <string>
#include <vector>

using halyard::platform::HandleFromWidget;
using namespace halyard::test;

namespace {

// Fixture for tests that work on a real, modal property sheet. A test passes its checks to
// RunSheet, which opens the sheet on object and runs them from inside the modal loop. heard lives
// as long as the fixture, so events pile up through a test, and a test clears it just before the
// step whose events it wants to count.
class ScreenReaderSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(300, 200);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // Gives one link an address before the sheet opens, so the tree shows both wordings: "link
        // to ./web.html" for this one and "link without an address" for the rest.
        object.m_items[0].m_children[0].m_strUrl = u"./web.html";
    }
    // GoogleTest calls this after a failed test too, so a dialog that a failure left open does not
    // stay up for the next one.
    void TearDown() override { CloseLeftoverModals(); }

    // Opens the sheet on object and runs action in it, the sheet active.
    void RunSheet(const std::function<void(CMenuPropertySheet*)>& action)
    {
        // The step has to exist before Properties is called, because that call blocks until the
        // sheet closes. A failed ASSERT inside action returns from that lambda alone, so Discard
        // still runs and the sheet does not stay open.
        ModalStep step(QStringLiteral("Halyard"), [&](QWidget* modal) {
            auto* sheet = static_cast<CMenuPropertySheet*>(modal);
            // Without an active window QApplication::focusWidget() is null, and Press hands its
            // result straight to QTest::keyClick.
            QApplication::setActiveWindow(sheet);
            action(sheet);
            sheet->Discard();
        });
        object.Properties(HandleFromWidget(&host));
        // If the sheet never came up, none of the checks in action ran. This turns that into a
        // failure instead of a silent pass.
        EXPECT_TRUE(step.Ran());
    }

    QWidget host;
    CSitoraExtension object;
    AccessibleEvents heard;
};

// The rows a screen reader is given for the tree, as "name | description".
std::vector<std::string> Rows(QTreeWidget* tree)
{
    std::vector<std::string> rows;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(tree);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* row = iface->child(i);
        // Missing and invisible children are skipped, so an index into the result counts the rows
        // shown, not the interface's children.
        if (row != nullptr && !row->state().invisible)
            rows.push_back((row->text(QAccessible::Name) + " | " + row->text(QAccessible::Description)).toStdString());
    }
    return rows;
}

// The objects of the sheet that say they have the focus.
std::vector<std::string> Focused(QWidget* sheet)
{
    std::vector<std::string> focused;
    // The callers compare the whole list in order, with the tree's own name before that of its
    // current item.
    Walk(QAccessible::queryAccessibleInterface(sheet), [&](QAccessibleInterface* object) {
        if (object->state().focused)
            focused.push_back(object->text(QAccessible::Name).toStdString());
    });
    return focused;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // The target is looked up at each call, so successive keys follow the focus as it moves. Some
    // widget must have the focus when this is called.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

TEST_F(ScreenReaderSheet, TheGeneralPageNamesEveryControlOnce)
{
    RunSheet([](CMenuPropertySheet* sheet) {
        // Keyed by the control's object name. Each entry holds the spoken name, the role and the
        // value.
        const std::map<std::string, Spoken> expected = {
            {"345", {"Menu", QAccessible::Tree, ""}},
            {"751", {"Add Main...", QAccessible::Button, ""}},
            {"750", {"Add Sub...", QAccessible::Button, ""}},
            {"5028", {"Edit...", QAccessible::Button, ""}},
            {"1347", {"Remove", QAccessible::Button, ""}},
            {"606", {"Copy links", QAccessible::Button, ""}},
            {"1182", {"Paste links", QAccessible::Button, ""}},
            {"5037", {"Move Up", QAccessible::Button, ""}},
            {"5038", {"Move Down", QAccessible::Button, ""}},
        };
        std::set<std::string> names;
        for (QWidget* control : FocusableControls(&sheet->General())) {
            const std::string id = control->objectName().toStdString();
            SCOPED_TRACE(id);
            const auto found = expected.find(id);
            // Stops at an unknown control, since the checks below dereference found.
            ASSERT_NE(found, expected.end()) << "a control the table does not know";
            const Spoken spoken = Speak(control);
            EXPECT_EQ(spoken.name, found->second.name);
            EXPECT_EQ(spoken.role, found->second.role);
            // The tree's value is not compared, so the empty string in its entry says nothing
            // about what the tree reports.
            if (spoken.role != QAccessible::Tree) {
                EXPECT_EQ(spoken.value, found->second.value);
            }
            // insert gives false in second when the name is already in the set, which is how a
            // duplicate shows up.
            EXPECT_TRUE(names.insert(spoken.name).second) << "a second control named " << spoken.name;
        }
        // This catches a missing control. Each one met is in the table and has a name of its own,
        // so nine different names mean that all nine entries were found.
        EXPECT_EQ(names.size(), expected.size());

        // Each holder between the sheet and the tree has a name.
        for (QWidget* holder = sheet->General().m_tree->parentWidget(); holder != sheet;
             holder = holder->parentWidget())
            EXPECT_FALSE(Speak(holder).name.empty()) << holder->metaObject()->className();
        // The page tabs read as tabs, by their captions.
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(sheet->Pages()->findChild<QTabBar*>());
        // Guards the two child lookups below.
        ASSERT_EQ(tabs->childCount(), 2);
        EXPECT_EQ(Speak(tabs->child(0)).name, "General");
        EXPECT_EQ(tabs->child(0)->role(), QAccessible::PageTab);
        EXPECT_TRUE(tabs->child(0)->state().selected);
        EXPECT_EQ(Speak(tabs->child(1)).name, "Style");
    });
}

TEST_F(ScreenReaderSheet, ThePreviewDescribesTheBarAndFollowsTheMenuAndTheStyle)
{
    RunSheet([&](CMenuPropertySheet* sheet) {
        CLivePreview* preview = &sheet->Preview();
        // Asks the interface again at each call, so it gives the words as they are at that moment
        // and can be compared before and after a change.
        const auto description = [&] {
            return QAccessible::queryAccessibleInterface(preview)->text(QAccessible::Description).toStdString();
        };
        EXPECT_EQ(description(), "Menu bar: Home (icon home), Projects (icon folder-o), About (icon user); font "
                                 "Arial 13 pixels; text #212121 on White Smoke, #F5F5F5");

        // Drops the events of opening the sheet, so a DescriptionChanged found below comes from
        // adding the item.
        heard.Clear();
        {
            // OnAddMain opens a second modal dialog and blocks in it, so this inner step must also
            // be ready beforehand. The icon is picked first because typing the text also accepts
            // the dialog.
            ModalStep step(QStringLiteral("31049"), [](QWidget* dialog) {
                PickFromList(dialog, 5065, "envelope");
                TypeTextAndAccept(dialog, "Contact");
            });
            sheet->General().OnAddMain();
            EXPECT_TRUE(step.Ran());
        }
        EXPECT_EQ(description(), "Menu bar: Home (icon home), Projects (icon folder-o), About (icon user), Contact "
                                 "(icon envelope); font Arial 13 pixels; text #212121 on White Smoke, #F5F5F5");
        bool told = false;
        // Other objects may change their descriptions too, so one event from the preview itself is
        // looked for rather than a total.
        for (const AccessibleEvent& event : heard.Of(QAccessible::DescriptionChanged))
            told = told || event.object == preview;
        EXPECT_TRUE(told) << "the preview's new words were not announced";

        SheetState state = sheet->State();
        // The state's 12 is read out as 16 pixels, the ratio of points to pixels at 96 dots per
        // inch: 12 * 96 / 72 = 16.
        state.style.m_nFontSize = 12;
        state.style.m_bBold = 1;
        state.style.m_clrText = 0xFFFFFF;
        // Red is in the lowest byte: 0xCA8B42 holds red 42, green 8B and blue CA, and is read as
        // #428BCA. This colour has no name in the words, so the hex form stands alone, while white
        // gets both.
        state.style.m_clrBackground = 0xCA8B42;
        sheet->ShowState(state);
        EXPECT_EQ(description(), "Menu bar: Home (icon home), Projects (icon folder-o), About (icon user), Contact "
                                 "(icon envelope); font Arial 16 pixels bold; text White, #FFFFFF on #428BCA");

        // This value is read as "no background" and not as black.
        state.style.m_clrBackground = 0xFF000000;
        CMenuBarItemArray none;
        // An empty menu goes through the same encoding as a filled one. The style in state is kept
        // from the step before, so the font and text colour stay in the sentence.
        state.items = EncodeMenuItems(none);
        sheet->ShowState(state);
        EXPECT_EQ(description(), "Menu bar: no main items; font Arial 16 pixels bold; text White, #FFFFFF on no "
                                 "background");
    });
}

TEST_F(ScreenReaderSheet, TheTreeNamesItsRowsWithTheirKindAndLevelAndTellsOfOpeningAndClosing)
{
    RunSheet([&](CMenuPropertySheet* sheet) {
        QTreeWidget* tree = sheet->General().m_tree;
        // All three main items start open, which gives ten rows. The level is 1 for a main item
        // and 2 for a link, and a link also names its parent.
        EXPECT_EQ(Rows(tree), (std::vector<std::string>{
                                  "Home, main item, 2 links | Level 1",
                                  "Web Design, link to ./web.html | Level 2, under Home",
                                  "Hosting, link without an address | Level 2, under Home",
                                  "Projects, main item, 3 links | Level 1",
                                  "Current projects, link without an address | Level 2, under Projects",
                                  "Older project, link without an address | Level 2, under Projects",
                                  "Under development, link without an address | Level 2, under Projects",
                                  "About, main item, 2 links | Level 1",
                                  "History, link without an address | Level 2, under About",
                                  "Executives, link without an address | Level 2, under About",
                              }));

        // Closing a main item, then one below it: each event names the row
        // that closed, counted among the rows still shown.
        heard.Clear();
        // The arrow keys go to the focus widget, so the tree must have the focus first.
        tree->setFocus();
        tree->setCurrentItem(ItemLabelled(tree, "Projects"));
        Press(Qt::Key_Left);
        // Closing Projects took its three links out of the rows, so About has moved from index 7
        // to index 4. An event with a stale index would carry another row's name.
        tree->setCurrentItem(ItemLabelled(tree, "About"));
        Press(Qt::Key_Left);
        Press(Qt::Key_Right);
        std::vector<std::string> changes;
        for (const AccessibleEvent& event : heard.Of(QAccessible::StateChanged)) {
            // StateChanged also reports other changes, such as selection, so only those about the
            // expanded state are kept.
            if (event.expandedChanged)
                changes.push_back(event.name.toStdString() + (event.expanded ? " opened" : " closed"));
        }
        // The whole list is compared, so an event sent twice or in another order fails as well.
        EXPECT_EQ(changes, (std::vector<std::string>{"Projects, main item, 3 links closed",
                                                     "About, main item, 2 links closed",
                                                     "About, main item, 2 links opened"}));

        // The names follow the menu's changes.
        tree->setCurrentItem(ItemLabelled(tree, "History"));
        // Removes the current item, History. About was opened again above, so its remaining link
        // is among the rows counted next.
        sheet->General().OnRemove();
        QApplication::processEvents(); // the tree lays its rows out again
        const std::vector<std::string> rows = Rows(tree);
        // Ten rows less the three under the closed Projects and the removed History leave six. The
        // check also guards the two indexes below.
        ASSERT_EQ(rows.size(), 6);
        // With one link left the word turns to the singular.
        EXPECT_EQ(rows[4], "About, main item, 1 link | Level 1");
        EXPECT_EQ(rows[5], "Executives, link without an address | Level 2, under About");
    });
}

TEST_F(ScreenReaderSheet, OneObjectHasTheFocusWhileItMovesThroughTheSheet)
{
    RunSheet([&](CMenuPropertySheet* sheet) {
        QTreeWidget* tree = sheet->General().m_tree;
        tree->setCurrentItem(ItemLabelled(tree, "Home"));
        ASSERT_EQ(QApplication::focusWidget(), tree);
        // Two entries are right here: the tree and its current item both report the focus.
        EXPECT_EQ(Focused(sheet), (std::vector<std::string>{"Menu", "Home, main item, 2 links"}));

        // Tab to a button: the tree's current item no longer says it has
        // the focus, nor does the current page's tab.
        heard.Clear();
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(sheet), (std::vector<std::string>{"Add Main..."}));
        // Exactly one Focus event, so nothing on the way from the tree to the button was
        // announced.
        ASSERT_EQ(heard.Of(QAccessible::Focus).size(), 1u);
        EXPECT_EQ(heard.Of(QAccessible::Focus)[0].name, "Add Main...");

        // Ctrl+Tab: the focus goes to the Style page's first control, with
        // no stop on OK or on a holder on the way.
        Press(Qt::Key_Backtab);
        // Cleared after the step back to the tree, so the event of that return is not counted with
        // those of Ctrl+Tab.
        heard.Clear();
        Press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(sheet->Pages()->currentIndex(), CMenuPropertySheet::kStylePage);
        const std::vector<AccessibleEvent> toStyle = heard.Of(QAccessible::Focus);
        ASSERT_EQ(toStyle.size(), 1u);
        EXPECT_EQ(toStyle[0].object, QApplication::focusWidget());
        EXPECT_TRUE(sheet->Style().isAncestorOf(QApplication::focusWidget()));
        // One entry, unlike the tree's two: the first control of the Style page has no item that
        // reports the focus as well.
        EXPECT_EQ(Focused(sheet).size(), 1);

        // Back with Ctrl+Shift+Tab, from a list that would take the key as
        // a letter: the tree, then its current item, and nothing else.
        heard.Clear();
        Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        // Runs the event loop a little longer, so that a Focus event sent late is in the list
        // taken below.
        QTest::qWait(20);
        EXPECT_EQ(sheet->Pages()->currentIndex(), CMenuPropertySheet::kGeneralPage);
        const std::vector<AccessibleEvent> back = heard.Of(QAccessible::Focus);
        // An empty list would pass the loop below without checking anything, and back.back() needs
        // an element.
        ASSERT_FALSE(back.empty());
        for (const AccessibleEvent& event : back) {
            // Events for the tree's items carry the tree as their object, so the tree and its
            // current item both pass here. The name in the last event tells them apart.
            EXPECT_EQ(event.object, tree) << event.name.toStdString();
        }
        EXPECT_EQ(back.back().name, "Home, main item, 2 links");
        // The same answer as at the start, so the trip to the other page and back did not change
        // the tree's current item.
        EXPECT_EQ(Focused(sheet), (std::vector<std::string>{"Menu", "Home, main item, 2 links"}));
    });
}

} // namespace
