// The sheet over a host that keeps the project file: OK stores through the
// host's store while the sheet is open, and a store that fails keeps the
// sheet and every edit in it, with Retry, "Save As…" and Cancel.
#include "core/sitora_extension.h"
#include "editor/menu_sheet_helpers.h"
#include "editor/property_sheet.h"
#include "editor/sheet_saving.h"
#include "platform/qt/project_store.h"
#include "platform/qt/window_handle.h"
#include "support/record_bytes.h"
#include "support/widget_test.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using halyard::platform::HandleFromWidget;
using halyard::test::Bytes;
using halyard::test::CloseLeftoverModals;
using halyard::test::ItemLabelled;
using halyard::test::ModalStep;
using halyard::test::Outline;
using halyard::test::SaveGrab;
using halyard::test::StoreObject;

namespace {

// A host's store that fails as often as it is told to.
class FakeStore : public QObject {
    Q_OBJECT
public:
    // The tests hand the sheet nothing but the host window's handle, so the store has to be a
    // child of that window and carry the agreed object name. The file name set here is the one
    // that later appears in the failure message and is offered to the "Save As…" chooser.
    FakeStore(QWidget* window, CSitoraExtension& object) : QObject(window), m_object(object)
    {
        setObjectName(QString::fromLatin1(halyard::platform::kProjectStoreName));
        setProperty(halyard::platform::kProjectStoreFile, QStringLiteral("menu.hmenu"));
    }
    // An empty path means the project's own file; another path comes from "Save As…". The answer
    // is the error text to show, and an empty string means success. With failures at 1, the first
    // call compares 1 > 0, answers the error and leaves 0; the second compares 0 > 0 and succeeds.
    Q_INVOKABLE QString store(const QString& path)
    {
        paths << path;
        // Taken during the call, failed calls included, so a test can compare what the object held
        // at the moment of storing with what it holds once the call is over.
        records.push_back(StoreObject(m_object));
        return failures-- > 0 ? QStringLiteral("No space left on device") : QString();
    }

    int failures = 0;
    QStringList paths;
    std::vector<Bytes> records;

private:
    CSitoraExtension& m_object;
};

const char kDefaultMenu[] =
    "Home{Web Design,Hosting} Projects{Current projects,Older project,Under development} About{History,Executives}";
const char kEditedMenu[] = "Home{Web Design,Hosting} About{History,Executives}";

// Compares the whole text, so "Save As…" has to be given with the single character U+2026, not
// three full stops. A label that is not found fails the test and answers null.
QPushButton* ButtonLabelled(QWidget* box, const QString& text)
{
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

QPushButton* SheetOk(QWidget* sheet)
{
    return sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

class SheetSaving : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(300, 200);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        before = StoreObject(object);
    }
    void TearDown() override
    {
        // The chooser is set through a free function and would outlast the test, along with the
        // references to test locals that it may capture.
        SetSaveAsFunction({});
        CloseLeftoverModals();
    }

    // Opens the sheet, removes "Projects" and presses OK; failed runs on the
    // first failure's message box and then on whatever follows.
    bool EditAndOk(const std::function<void(CMenuPropertySheet*, QMessageBox*)>& failed)
    {
        // Both steps are set up before the action that opens their window: this one before
        // Properties, the inner one before the click on OK. The windows are modal, so their
        // handlers run inside those calls.
        ModalStep step(QStringLiteral("Halyard"), [&](QWidget* modal) {
            auto* sheet = static_cast<CMenuPropertySheet*>(modal);
            CGeneralPage& general = sheet->General();
            general.m_tree->setCurrentItem(ItemLabelled(general.m_tree, "Projects"));
            general.OnRemove();
            ModalStep box(QStringLiteral("saveFailed"),
                          [&](QWidget* message) { failed(sheet, static_cast<QMessageBox*>(message)); });
            SheetOk(sheet)->click();
        });
        object.Properties(HandleFromWidget(&host));
        return step.Ran();
    }

    QWidget host;
    CSitoraExtension object;
    // Declared after host and object because it is built from both. Members are destroyed in
    // reverse, so the store goes first and takes itself off the window's list of children; the
    // other way round, the window would delete a child that is a member.
    FakeStore store{&host, object};
    Bytes before;
};

TEST_F(SheetSaving, AFailedStoreKeepsTheSheetOpenAndRetryStoresTheEdits)
{
    store.failures = 1;
    // EditAndOk answers whether the sheet came up; this flag shows that the checks inside the
    // message box ran too.
    bool asked = false;
    ASSERT_TRUE(EditAndOk([&](CMenuPropertySheet* sheet, QMessageBox* box) {
        asked = true;
        EXPECT_EQ(box->text(), "The menu could not be saved to menu.hmenu: No space left on device.");
        QStringList buttons;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        buttons.sort();
        EXPECT_EQ(buttons.join(QLatin1Char(',')), QStringLiteral("Cancel,Retry,Save As\u2026"));
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(Outline(sheet->General()), kEditedMenu);
        // While the user decides, the object holds what it held.
        EXPECT_EQ(StoreObject(object), before);
        SaveGrab(box, "save_failed");
        ButtonLabelled(box, QStringLiteral("Retry"))->click();
    }));
    EXPECT_TRUE(asked);
    EXPECT_EQ(store.paths, QStringList({QString(), QString()}));
    ASSERT_EQ(store.records.size(), 2u);
    // The first record was taken inside the failing call and already holds the edits, while the
    // check in the box found the object as it was before: the edits go into the object for the
    // store and come out again when it fails.
    EXPECT_EQ(store.records[0], store.records[1]) << "each attempt stores the same edits";
    EXPECT_EQ(Outline(object.m_items), kEditedMenu);
    EXPECT_EQ(StoreObject(object), store.records[1]);
}

TEST_F(SheetSaving, SaveAsStoresToTheChosenFile)
{
    store.failures = 1;
    QString offered;
    SetSaveAsFunction([&](QWidget*, const QString& current) {
        offered = current;
        return QStringLiteral("/elsewhere/other.hmenu");
    });
    ASSERT_TRUE(EditAndOk([](CMenuPropertySheet*, QMessageBox* box) {
        ButtonLabelled(box, QStringLiteral("Save As\u2026"))->click();
    }));
    EXPECT_EQ(offered, "menu.hmenu");
    EXPECT_EQ(store.paths, QStringList({QString(), QStringLiteral("/elsewhere/other.hmenu")}));
    EXPECT_EQ(Outline(object.m_items), kEditedMenu);
}

TEST_F(SheetSaving, GivingUpReturnsToTheSheetUntilTheUserConfirmsClosingWithoutSaving)
{
    // More failures than the three attempts made below, so no store succeeds.
    store.failures = 1000;
    SetSaveAsFunction([](QWidget*, const QString&) { return QString(); });
    int confirmations = 0;
    ASSERT_TRUE(EditAndOk([&](CMenuPropertySheet* sheet, QMessageBox* first) {
        // A chooser given up: back to the sheet with the edits.
        ButtonLabelled(first, QStringLiteral("Save As\u2026"))->click();
        QTest::qWait(50);
        ASSERT_TRUE(sheet->isVisible());
        EXPECT_EQ(Outline(sheet->General()), kEditedMenu);

        // Cancel, then No: still the sheet; Cancel, then Yes: it closes.
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            ModalStep again(QStringLiteral("saveFailed"),
                            [](QWidget* box) { ButtonLabelled(box, QStringLiteral("Cancel"))->click(); });
            ModalStep confirm(QStringLiteral("closeWithoutSaving"), [&](QWidget* question) {
                ++confirmations;
                static_cast<QMessageBox*>(question)->button(answer)->click();
            });
            SheetOk(sheet)->click();
            if (answer == QMessageBox::No) {
                ASSERT_TRUE(sheet->isVisible());
                EXPECT_EQ(Outline(sheet->General()), kEditedMenu);
            }
        }
    }));
    EXPECT_EQ(confirmations, 2);
    // One store for the first OK and one for each of the two answers; the chooser that was given
    // up adds none.
    EXPECT_EQ(store.paths.size(), 3);
    EXPECT_EQ(Outline(object.m_items), kDefaultMenu);
    EXPECT_EQ(StoreObject(object), before);
}

TEST_F(SheetSaving, AProjectThatMayNotBeSavedOpensReadOnly)
{
    store.setProperty(halyard::platform::kProjectStoreReadOnly,
                      QStringLiteral("menu.hmenu is not writable for you (Permission denied)."));
    ModalStep step(QStringLiteral("Halyard"), [&](QWidget* sheet) {
        EXPECT_FALSE(SheetOk(sheet)->isEnabled());
        auto* line = sheet->findChild<QLabel*>(QStringLiteral("readOnly"));
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->text(), "menu.hmenu is not writable for you (Permission denied).");
        SaveGrab(sheet, "property_sheet_read_only");
        // Return must do nothing while OK is disabled; the Escape after it closes the sheet,
        // without which Properties would not return.
        QTest::keyClick(sheet, Qt::Key_Return);
        QTest::qWait(50);
        EXPECT_TRUE(sheet->isVisible()) << "Enter went past the disabled OK";
        QTest::keyClick(sheet, Qt::Key_Escape);
    });
    object.Properties(HandleFromWidget(&host));
    EXPECT_TRUE(step.Ran());
    EXPECT_TRUE(store.paths.isEmpty());
    EXPECT_EQ(StoreObject(object), before);
}

} // namespace

#include "sheet_saving_test.moc"
