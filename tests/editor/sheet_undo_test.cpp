// Undo and redo in the property sheet, checked on the record that OK
// stores, and the question asked before changes are thrown away.
#include "core/sitora_extension.h"
#include "editor/live_preview.h"
#include "editor/menu_clipboard.h"
#include "editor/menu_sheet_helpers.h"
#include "editor/property_sheet.h"
#include "platform/qt/window_handle.h"
#include "support/record_bytes.h"
#include "support/widget_test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <functional>

using halyard::platform::HandleFromWidget;
using halyard::test::Bytes;
using halyard::test::ClickBoxButton;
using halyard::test::ItemLabelled;
using halyard::test::ModalStep;
using halyard::test::Outline;
using halyard::test::StoreObject;
using halyard::test::TypeTextAndAccept;

namespace {

using SheetAction = std::function<void(CMenuPropertySheet*)>;

class SheetUndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(300, 200);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    void TearDown() override { halyard::test::CloseLeftoverModals(); }

    // Opens the sheet on a new object, runs action in it, and answers the
    // record the object then stores.
    Bytes RunSheet(const SheetAction& action)
    {
        // A new object for each run, so records from different runs can be compared byte for byte:
        // they differ by what the action did.
        CSitoraExtension object;
        ModalStep step(QStringLiteral("Halyard"),
                       [&](QWidget* modal) { action(static_cast<CMenuPropertySheet*>(modal)); });
        // The action runs inside this call while the sheet is open, so it has to close the sheet
        // itself; the record is read after that, whether the sheet was accepted or not.
        object.Properties(HandleFromWidget(&host));
        EXPECT_TRUE(step.Ran());
        return StoreObject(object);
    }

    QWidget host;
};

void Select(CMenuPropertySheet* sheet, const char* label)
{
    sheet->General().m_tree->setCurrentItem(ItemLabelled(sheet->General().m_tree, label));
}

void Press(CMenuPropertySheet* sheet, QKeyCombination key)
{
    // Back from a dialog of the page, the sheet is active again.
    QApplication::setActiveWindow(sheet);
    // The key goes where a real key press would go, to the widget with the focus, and to the sheet
    // itself when nothing has it.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : sheet, key.key(), key.keyboardModifiers());
}

void Ok(CMenuPropertySheet* sheet)
{
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

void Cancel(CMenuPropertySheet* sheet)
{
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
}

// A dialog of the page, filled with text and accepted.
void Answer(const char* dialog, const char* text, const std::function<void()>& open)
{
    ModalStep step(QString::fromUtf8(dialog), [text](QWidget* box) { TypeTextAndAccept(box, text); });
    open();
    EXPECT_TRUE(step.Ran());
}

// Drags with plain mouse events on the tree's viewport, whose coordinates visualItemRect uses.
// Both points are taken before the press, since the tree may change under the drag. The first move
// goes two pixels past the drag distance, 12 pixels down for a distance of 10, so that the drag
// has started before the pointer reaches the target.
void DragOnto(CMenuPropertySheet* sheet, const char* dragged, const char* target)
{
    QTreeWidget* tree = sheet->General().m_tree;
    QWidget* viewport = tree->viewport();
    const QPoint start = tree->visualItemRect(ItemLabelled(tree, dragged)).center();
    const QPoint end = tree->visualItemRect(ItemLabelled(tree, target)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(0, QApplication::startDragDistance() + 2));
    QTest::mouseMove(viewport, end);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
}

// One entry for each kind of change, each leaving the sheet open for the caller to undo or accept.
// Other tests pick entries by index: 2 is the removal, 3 the move and 6 the style value, so a new
// entry belongs at the end.
const struct Change {
    const char* what;
    SheetAction make;
} kChanges[] = {
    {"edit", [](CMenuPropertySheet* s) { Select(s, "Hosting"); Answer("31762", "Servers", [s] { s->General().OnEdit(); }); }},
    {"add", [](CMenuPropertySheet* s) { Answer("31049", "Contact", [s] { s->General().OnAddMain(); }); }},
    {"remove", [](CMenuPropertySheet* s) { Select(s, "Projects"); Press(s, Qt::Key_Delete); }},
    {"move", [](CMenuPropertySheet* s) { Select(s, "Hosting"); Press(s, Qt::ALT | Qt::Key_Up); }},
    {"drag", [](CMenuPropertySheet* s) { DragOnto(s, "Hosting", "About"); }},
    {"paste",
     [](CMenuPropertySheet* s) {
         CMenuBarItemArray links;
         CMenuBarItem news;
         news.m_strText = u"News";
         links.Add(news);
         CopyMenuToClipboard(links);
         Select(s, "About");
         s->General().OnPaste();
     }},
    {"a style value",
     [](CMenuPropertySheet* s) {
         s->Pages()->setCurrentIndex(CMenuPropertySheet::kStylePage);
         // The value has to differ from the size a new object has, or there would be nothing to
         // undo.
         halyard::test::PickFromList(s, 5042, "36");
     }},
};

TEST_F(SheetUndoTest, EveryKindOfChangeIsUndoneAndRedoneUpToTheRecordThatOkStores)
{
    // The base line is a sheet accepted without a change, not a bare object, so that whatever OK
    // itself writes is on both sides of the comparisons.
    const Bytes untouched = RunSheet([](CMenuPropertySheet* sheet) { Ok(sheet); });
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        std::string changedBar;
        const Bytes changed = RunSheet([&](CMenuPropertySheet* sheet) {
            change.make(sheet);
            changedBar = Outline(sheet->Preview().Model().m_items);
            Ok(sheet);
        });
        // Without this, a change that did nothing would pass the undo check below.
        ASSERT_NE(changed, untouched) << "the change reaches the record";

        const Bytes undone = RunSheet([&](CMenuPropertySheet* sheet) {
            const std::string openedBar = Outline(sheet->Preview().Model().m_items);
            change.make(sheet);
            Press(sheet, Qt::CTRL | Qt::Key_Z);
            EXPECT_EQ(Outline(sheet->Preview().Model().m_items), openedBar) << "the preview follows at once";
            Ok(sheet);
        });
        EXPECT_EQ(undone, untouched);

        // Redo is tried by both of its keys: Ctrl+Shift+Z, checked in the preview, then a second
        // undo and Ctrl+Y, checked by the record. One Ctrl+Z must take the whole change back, so
        // each entry has to be a single undo step.
        const Bytes redone = RunSheet([&](CMenuPropertySheet* sheet) {
            change.make(sheet);
            Press(sheet, Qt::CTRL | Qt::Key_Z);
            Press(sheet, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
            EXPECT_EQ(Outline(sheet->Preview().Model().m_items), changedBar);
            Press(sheet, Qt::CTRL | Qt::Key_Z);
            Press(sheet, Qt::CTRL | Qt::Key_Y);
            Ok(sheet);
        });
        EXPECT_EQ(redone, changed);
    }
}

TEST_F(SheetUndoTest, UndoStepsBackThroughChangesOnBothPagesInTurn)
{
    const Bytes untouched = RunSheet([](CMenuPropertySheet* sheet) { Ok(sheet); });
    const Bytes afterRemove = RunSheet([](CMenuPropertySheet* sheet) {
        kChanges[2].make(sheet);
        Ok(sheet);
    });
    const Bytes record = RunSheet([](CMenuPropertySheet* sheet) {
        kChanges[2].make(sheet);
        kChanges[6].make(sheet);
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet->UndoStack().count(), 2) << "the list stepped through is one step";
        // The style value was changed last, so one undo brings back the font size of a new object
        // and leaves Projects removed. The record must then match a sheet where the removal was
        // the only change.
        Press(sheet, Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(sheet->Style().Style().m_nFontSize, CSitoraExtension().m_nFontSize);
        EXPECT_EQ(Outline(sheet->General()), "Home{Web Design,Hosting} About{History,Executives}");
        Ok(sheet);
    });
    EXPECT_EQ(record, afterRemove);
    EXPECT_NE(record, untouched);
}

// The question comes only when the menu or its style differ from what the
// sheet opened with; Keep editing leaves the sheet open with the changes.
TEST_F(SheetUndoTest, ClosingAsksBeforeDiscardingChangesAndOnlyThen)
{
    struct Case {
        const char* what;
        SheetAction edit;
        bool asked;
    };
    // In the third case Alt+Up moves Hosting before Web Design and Alt+Down moves it back: the
    // menu is as it was opened, although no undo was used, so asking must depend on the contents
    // and not on whether something was done.
    const Case cases[] = {
        {"nothing changed", [](CMenuPropertySheet*) {}, false},
        {"a change undone", [](CMenuPropertySheet* s) { kChanges[2].make(s); Press(s, Qt::CTRL | Qt::Key_Z); }, false},
        {"a move and back", [](CMenuPropertySheet* s) { kChanges[3].make(s); Press(s, Qt::ALT | Qt::Key_Down); }, false},
        {"a removal", kChanges[2].make, true},
        {"a style value", kChanges[6].make, true},
    };
    const Bytes untouched = RunSheet([](CMenuPropertySheet* sheet) { Ok(sheet); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes record = RunSheet([&](CMenuPropertySheet* sheet) {
            c.edit(sheet);
            std::string text;
            {
                // Set up for the cases without a question as well: there it must not run, and
                // Escape closes the sheet at once.
                ModalStep keep(QStringLiteral("discardChanges"), [&](QWidget* box) {
                    text = static_cast<QMessageBox*>(box)->text().toStdString();
                    halyard::test::SaveGrab(box, "sheet_discard_question");
                    ClickBoxButton(box, "Keep editing");
                });
                QTest::keyClick(sheet, Qt::Key_Escape);
                EXPECT_EQ(keep.Ran(), c.asked);
            }
            if (!c.asked)
                return;
            EXPECT_EQ(text, "Discard your changes to this menu?");
            EXPECT_TRUE(sheet->isVisible()) << "Keep editing keeps the sheet";
            // The first step ended with its block, so this one alone waits for the question that
            // Cancel brings up again.
            ModalStep discard(QStringLiteral("discardChanges"), [](QWidget* box) { ClickBoxButton(box, "Discard"); });
            Cancel(sheet);
            EXPECT_TRUE(discard.Ran());
        });
        EXPECT_EQ(record, untouched);
    }
}

} // namespace
