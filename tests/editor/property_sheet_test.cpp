// Properties as the host calls it: the sheet over the host's window, its
// pages, what OK writes back and what every other way out leaves alone,
// Help, the live preview, and a menu built with the keyboard alone.
#include "core/sitora_extension.h"
#include "editor/caption_fit.h"
#include "editor/general_page.h"
#include "editor/help_manual.h"
#include "editor/live_preview.h"
#include "editor/menu_sheet_helpers.h"
#include "editor/property_sheet.h"
#include "editor/screen_fit.h"
#include "platform/qt/device_context.h"
#include "platform/qt/window_handle.h"
#include "support/program_test.h"
#include "support/record_bytes.h"
#include "style/named_colors.h"
#include "support/widget_test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <functional>
#include <set>
#include <string>

using halyard::platform::HandleFromWidget;
using halyard::test::Bytes;
using halyard::test::CloseLeftoverModals;
using halyard::test::ItemLabelled;
using halyard::test::LoadObject;
using halyard::test::ModalStep;
using halyard::test::Outline;
using halyard::test::PickColourWithKeys;
using halyard::test::PickFromList;
using halyard::test::TypeInto;
using halyard::test::SaveGrab;
using halyard::test::SaveLaidOutGrab;
using halyard::test::StoreObject;
using halyard::test::TypeTextAndAccept;

namespace {

// Opens the real property sheet on a menu object, works it through its widgets and compares the
// object's stored record with the one expected. RunSheet sets up a ModalStep and then calls
// Properties, which does not return while the sheet is open; the step runs the test's action
// inside that call, and the action has to close the sheet. Dialogs and message boxes that the
// sheet opens are met the same way, by a step made before the click or key that opens them. Some
// tests do without the sheet and check the size on screen, the manual's path or the preview strip
// alone.
CMenuPropertySheet* Sheet(QWidget* modal)
{
    // static_cast checks nothing: modal must be the sheet itself, not one of the boxes it opens.
    return static_cast<CMenuPropertySheet*>(modal);
}

QPushButton* SheetButton(QWidget* sheet, QDialogButtonBox::StandardButton which)
{
    return sheet->findChild<QDialogButtonBox*>()->button(which);
}

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.setWindowTitle(QStringLiteral("host"));
        host.resize(300, 200);
        host.show();
        // A failed ASSERT in SetUp keeps gtest from running the test body, so the sheet is not
        // opened over a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // Runs after a failed test as well, so that a modal window the test left open does not stay
    // over the next one.
    void TearDown() override { CloseLeftoverModals(); }

    // Runs Properties over the host's window; action acts on the open sheet
    // and must close it.
    bool RunSheet(const std::function<void(CMenuPropertySheet*)>& action)
    {
        // The step has to exist before Properties is called, because that call blocks until the
        // sheet closes. The result says whether the action ran at all; without it, expectations
        // inside an action that was skipped would pass unnoticed.
        ModalStep step(QStringLiteral("Halyard"), [&](QWidget* modal) { action(Sheet(modal)); });
        object.Properties(HandleFromWidget(&host));
        return step.Ran();
    }

    QWidget host;
    CSitoraExtension object;
};

TEST_F(PropertySheetTest, RunsModallyOverTheHostsWindowWithGeneralThenStyle)
{
    // An ASSERT that fails inside the action only leaves the lambda, so the flag, set after the
    // last check, shows that the checks were reached.
    bool checked = false;
    ASSERT_TRUE(RunSheet([&](CMenuPropertySheet* sheet) {
        EXPECT_EQ(QApplication::activeModalWidget(), sheet);
        EXPECT_EQ(sheet->windowTitle(), "Halyard");
        EXPECT_EQ(sheet->parentWidget(), &host);
        QTabWidget* pages = sheet->Pages();
        ASSERT_EQ(pages->count(), 2);
        EXPECT_EQ(pages->tabText(0), "General");
        EXPECT_EQ(pages->tabText(1), "Style");
        EXPECT_EQ(pages->widget(0)->objectName(), "31761");
        EXPECT_EQ(pages->widget(1)->objectName(), "31288");
        EXPECT_EQ(pages->currentIndex(), 0);
        QStringList buttons;
        for (QAbstractButton* button : sheet->findChild<QDialogButtonBox*>()->buttons())
            buttons << button->text();
        // The order of the buttons depends on the platform's style, so they are compared sorted.
        buttons.sort();
        EXPECT_EQ(buttons.join(QLatin1Char(',')), "Cancel,Help,OK") << "no Apply";
        EXPECT_EQ(Outline(sheet->General()), "Home{Web Design,Hosting} Projects{Current projects,Older project,Under "
                                             "development} About{History,Executives}");
        SaveLaidOutGrab(sheet, "property_sheet_general");
        pages->setCurrentIndex(1);
        SaveLaidOutGrab(sheet, "property_sheet_style");
        checked = true;
        sheet->reject();
    }));
    EXPECT_TRUE(checked);
}

TEST_F(PropertySheetTest, EveryWayOutButOkLeavesTheObjectAsItWas)
{
    // Sets the current breakpoint before the record is taken, so what this call changes belongs to
    // the baseline.
    object.LoadBreakpointData(768, 0);
    const Bytes before = StoreObject(object);
    const int height = object.m_nMenuHeight;
    const std::pair<const char*, std::function<void(CMenuPropertySheet*)>> ways[] = {
        {"Cancel", [](CMenuPropertySheet* sheet) { SheetButton(sheet, QDialogButtonBox::Cancel)->click(); }},
        {"Escape", [](CMenuPropertySheet* sheet) { QTest::keyClick(sheet, Qt::Key_Escape); }},
        {"the close box", [](CMenuPropertySheet* sheet) { sheet->close(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // close is a structured binding, which a C++17 lambda cannot capture by name; the
        // init-capture copies the function instead.
        ASSERT_TRUE(RunSheet([&, close = close](CMenuPropertySheet* sheet) {
            CGeneralPage& general = sheet->General();
            // Changes on both pages, so that each way out has something to lose: an entry removed,
            // one moved, a font size, a padding and a colour.
            general.m_tree->setCurrentItem(ItemLabelled(general.m_tree, "Projects"));
            general.OnRemove();
            general.m_tree->setCurrentItem(ItemLabelled(general.m_tree, "Hosting"));
            general.OnMoveUp();
            sheet->Pages()->setCurrentIndex(CMenuPropertySheet::kStylePage);
            PickFromList(sheet, 5042, "36");
            TypeInto(sheet, 721, "40");
            PickColourWithKeys(sheet, 152, {Qt::Key_Left, Qt::Key_Up});
            // Closing with changes asks in a box of its own, and close(sheet) returns only when
            // that box is answered, so the step that answers has to be there first.
            ModalStep discard(QStringLiteral("discardChanges"),
                              [](QWidget* box) { halyard::test::ClickBoxButton(box, "Discard"); });
            close(sheet);
            EXPECT_TRUE(discard.Ran());
        }));
        // The three ways share one object and one baseline, so a change that slipped through the
        // first would also show in the next two.
        EXPECT_EQ(StoreObject(object), before);
        EXPECT_EQ(object.m_nMenuHeight, height);
    }
}

TEST_F(PropertySheetTest, OkWithoutChangesRewritesTheSameMenuRecomputesTheHeightAndStoresTheSizes)
{
    object.LoadBreakpointData(768, 0);
    const int height = object.m_nMenuHeight;
    // Zeroed so that the right height afterwards can only come from OK computing it; the old value
    // would match even if nothing was done.
    object.m_nMenuHeight = 0;
    ASSERT_TRUE(RunSheet([](CMenuPropertySheet* sheet) { SheetButton(sheet, QDialogButtonBox::Ok)->click(); }));
    EXPECT_EQ(object.m_nMenuHeight, height);
    CString sizes;
    EXPECT_TRUE(object.m_breakpointData.Lookup(u"768", sizes));
    // The first number is the main font's size: the next test picks 20 and finds 20|10 here.
    EXPECT_EQ(sizes.ToUtf8(), "10|10");

    // The expected record comes from an object that never saw the sheet but went through the same
    // breakpoint calls; without StoreBreakpointData it would lack the sizes that OK stores.
    CSitoraExtension fresh;
    fresh.LoadBreakpointData(768, 0);
    fresh.StoreBreakpointData();
    EXPECT_EQ(StoreObject(object), StoreObject(fresh));
}

TEST_F(PropertySheetTest, OkTakesTheStyleBackAndTheBarFollowsItsFontAndPaddings)
{
    object.m_clrTextHover = 0x123456;
    object.m_clrBackgroundHover = 0x654321;
    object.m_nDisplayMode = 7;
    const int height = object.m_nMenuHeight;
    // Where three presses of Right end: the box, cell 0, cell 1.
    const COLORREF picked = kNamedColors[1].clr;
    ASSERT_TRUE(RunSheet([](CMenuPropertySheet* sheet) {
        sheet->Pages()->setCurrentIndex(CMenuPropertySheet::kStylePage);
        PickFromList(sheet, 5042, "20");
        TypeInto(sheet, 721, "12");
        TypeInto(sheet, 162, "14");
        // The first arrow reaches the "More Colors..." box, the next the
        // first cells.
        PickColourWithKeys(sheet, 155, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
        SaveLaidOutGrab(sheet, "property_sheet_style_edited");
        SheetButton(sheet, QDialogButtonBox::Ok)->click();
    }));
    EXPECT_EQ(object.m_nFontSize, 20);
    EXPECT_EQ(object.m_rcPadding.top, 12);
    EXPECT_EQ(object.m_clrBackground, picked);
    // The bar is the text height at the new size plus the top and bottom paddings, 12 and 14, the
    // two numbers typed above into 721 and 162.
    EXPECT_EQ(object.m_nMenuHeight, object.GetTextHeight() + 12 + 14);
    EXPECT_GT(object.m_nMenuHeight, height);
    EXPECT_EQ(object.m_clrTextHover, 0x123456u);
    EXPECT_EQ(object.m_clrBackgroundHover, 0x654321u);
    EXPECT_EQ(object.m_nDisplayMode, 7);
    CString sizes;
    // This object had no breakpoint loaded, so its sizes are stored under -1 instead of under a
    // width such as 768.
    EXPECT_TRUE(object.m_breakpointData.Lookup(u"-1", sizes));
    EXPECT_EQ(sizes.ToUtf8(), "20|10");
}

// What OK leaves in the record of an object whose settings were `change`d
// before the sheet opened: the same settings, the bar height of its font
// and paddings, the sizes stored under the current breakpoint.
Bytes ExpectedRecord(const std::function<void(CSitoraExtension&)>& change)
{
    CSitoraExtension expected;
    change(expected);
    // Both calls derive from what change has set, the height from font and paddings, the stored
    // sizes from the font sizes, so they have to follow it.
    expected.UpdateMenuHeight();
    expected.StoreBreakpointData();
    return StoreObject(expected);
}

TEST_F(PropertySheetTest, EveryStyleSettingGoesInAndComesBackAloneInTheRecord)
{
    // Each row is one field of the style's table (one side of a padding),
    // in two runs of the sheet: given alone in the object, it must come
    // back; changed alone on the Style page, it must arrive. A setting lost
    // on the way in or out, or two swapped (the sub-menu's hover buttons
    // 160 and 161 among them), leaves a record unlike the expected one.
    using Change = std::function<void(CSitoraExtension&)>;
    using Act = std::function<void(CMenuPropertySheet*)>;
    struct Row {
        const char* name;
        Change given;
        Act act;       // none for the settings that have no control
        Change edited; // what the act leaves in the object
    };
    const COLORREF midnightBlue = kNamedColors[1].clr;
    auto pick = [](int id) {
        // Captures id by value, as the returned action runs long after pick has returned.
        return [id](CMenuPropertySheet* s) { PickColourWithKeys(s, id, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}); };
    };
    // Only the pointer text is kept, so it must outlive the action; the rows pass string literals.
    auto type = [](int id, const char* text) { return [id, text](CMenuPropertySheet* s) { TypeInto(s, id, text); }; };
    auto choose = [](int id, const char* text) { return [id, text](CMenuPropertySheet* s) { PickFromList(s, id, text); }; };
    auto check = [](int id) {
        // One click is a toggle: it gives 1 only because the run starts from a default object,
        // where the setting is off.
        return [id](CMenuPropertySheet* s) { QTest::mouseClick(s->Style().findChild<QWidget*>(QString::number(id)), Qt::LeftButton); };
    };
    using O = CSitoraExtension;
    // A row touches one field and leaves the rest at their defaults. The expected record then
    // differs in that field and in what is computed from it: with padding top 22 instead of 10,
    // the bar is 12 higher as well.
    const Row rows[] = {
        {"animation", [](O& o) { o.m_nAnimation = 0; }, nullptr, nullptr},
        {"fontName", [](O& o) { o.m_strFontName = u"Liberation Serif"; }, choose(5043, "Liberation Mono"),
         [](O& o) { o.m_strFontName = u"Liberation Mono"; }},
        {"fontSize", [](O& o) { o.m_nFontSize = 14; }, choose(5042, "18"), [](O& o) { o.m_nFontSize = 18; }},
        {"textAlign", [](O& o) { o.m_nTextAlign = 2; }, choose(5045, "center"), [](O& o) { o.m_nTextAlign = 1; }},
        {"subTextAlign", [](O& o) { o.m_nSubTextAlign = 1; }, choose(5053, "right"), [](O& o) { o.m_nSubTextAlign = 2; }},
        {"padding left", [](O& o) { o.m_rcPadding.left = 21; }, type(720, "41"), [](O& o) { o.m_rcPadding.left = 41; }},
        {"padding top", [](O& o) { o.m_rcPadding.top = 22; }, type(721, "42"), [](O& o) { o.m_rcPadding.top = 42; }},
        {"padding right", [](O& o) { o.m_rcPadding.right = 23; }, type(169, "43"), [](O& o) { o.m_rcPadding.right = 43; }},
        {"padding bottom", [](O& o) { o.m_rcPadding.bottom = 24; }, type(162, "44"), [](O& o) { o.m_rcPadding.bottom = 44; }},
        {"subPadding left", [](O& o) { o.m_rcSubPadding.left = 31; }, type(728, "51"), [](O& o) { o.m_rcSubPadding.left = 51; }},
        {"subPadding top", [](O& o) { o.m_rcSubPadding.top = 32; }, type(722, "52"), [](O& o) { o.m_rcSubPadding.top = 52; }},
        {"subPadding right", [](O& o) { o.m_rcSubPadding.right = 33; }, type(170, "53"), [](O& o) { o.m_rcSubPadding.right = 53; }},
        {"subPadding bottom", [](O& o) { o.m_rcSubPadding.bottom = 34; }, type(171, "54"), [](O& o) { o.m_rcSubPadding.bottom = 54; }},
        {"bold", [](O& o) { o.m_bBold = 1; }, check(5047), [](O& o) { o.m_bBold = 1; }},
        {"italic", [](O& o) { o.m_bItalic = 1; }, check(5048), [](O& o) { o.m_bItalic = 1; }},
        {"underline", [](O& o) { o.m_bUnderline = 1; }, check(5049), [](O& o) { o.m_bUnderline = 1; }},
        {"subBold", [](O& o) { o.m_bSubBold = 1; }, check(5050), [](O& o) { o.m_bSubBold = 1; }},
        {"subItalic", [](O& o) { o.m_bSubItalic = 1; }, check(5051), [](O& o) { o.m_bSubItalic = 1; }},
        {"subUnderline", [](O& o) { o.m_bSubUnderline = 1; }, check(5052), [](O& o) { o.m_bSubUnderline = 1; }},
        {"subFontName", [](O& o) { o.m_strSubFontName = u"Liberation Mono"; }, nullptr, nullptr},
        {"subFontSize", [](O& o) { o.m_nSubFontSize = 16; }, choose(5046, "20"), [](O& o) { o.m_nSubFontSize = 20; }},
        {"iconOffset", [](O& o) { o.m_nIconOffset = 9; }, type(173, "11"), [](O& o) { o.m_nIconOffset = 11; }},
        {"event", [](O& o) { o.m_nEvent = 1; }, choose(158, "onclick"), [](O& o) { o.m_nEvent = 1; }},
        {"textColor", [](O& o) { o.m_clrText = 0x000001; }, pick(152), [=](O& o) { o.m_clrText = midnightBlue; }},
        {"backgroundColor", [](O& o) { o.m_clrBackground = 0x000002; }, pick(155), [=](O& o) { o.m_clrBackground = midnightBlue; }},
        {"borderColor", [](O& o) { o.m_clrBorder = 0x000003; }, pick(156), [=](O& o) { o.m_clrBorder = midnightBlue; }},
        {"subTextColor", [](O& o) { o.m_clrSubText = 0x000004; }, pick(153), [=](O& o) { o.m_clrSubText = midnightBlue; }},
        {"subTextHoverColor", [](O& o) { o.m_clrSubTextHover = 0x000005; }, pick(161),
         [=](O& o) { o.m_clrSubTextHover = midnightBlue; }},
        {"subBackgroundColor", [](O& o) { o.m_clrSubBackground = 0x000006; }, pick(159),
         [=](O& o) { o.m_clrSubBackground = midnightBlue; }},
        {"subBackgroundHoverColor", [](O& o) { o.m_clrSubBackgroundHover = 0x000007; }, pick(160),
         [=](O& o) { o.m_clrSubBackgroundHover = midnightBlue; }},
        {"borderRadius", [](O& o) { o.m_nBorderRadius = 7; }, type(730, "12"), [](O& o) { o.m_nBorderRadius = 12; }},
        {"borderWidth", [](O& o) { o.m_nBorderWidth = 3; }, type(733, "5"), [](O& o) { o.m_nBorderWidth = 5; }},
        {"breakpoint", [](O& o) { o.m_nBreakpoint = 900; }, type(172, "1200"), [](O& o) { o.m_nBreakpoint = 1200; }},
        {"textHoverColor", [](O& o) { o.m_clrTextHover = 0x000008; }, pick(CStylePage::kIdTextHover),
         [=](O& o) { o.m_clrTextHover = midnightBlue; }},
        {"backgroundHoverColor", [](O& o) { o.m_clrBackgroundHover = 0x000009; }, pick(CStylePage::kIdBackgroundHover),
         [=](O& o) { o.m_clrBackgroundHover = midnightBlue; }},
        {"displayMode", [](O& o) { o.m_nDisplayMode = 5; }, nullptr, nullptr},
    };
    // Every field of the table has its rows, and every row names a field.
    std::set<std::string> fields;
    for (const MenuStyleField& field : kMenuStyleFields)
        fields.insert(field.name);
    std::set<std::string> covered;
    for (const Row& row : rows) {
        const std::string name = row.name;
        // "padding left" counts as padding. A name without a space is taken whole, since find then
        // gives npos and substr stops at the end.
        covered.insert(name.substr(0, name.find(' ')));
    }
    // Fails in both directions: a field added to kMenuStyleFields needs a row here, and a row with
    // a misspelt field name is caught too.
    EXPECT_EQ(covered, fields);
    const Bytes defaults = ExpectedRecord([](O&) {});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool onThePage : {false, true}) {
            if (onThePage && !row.act)
                continue;
            SCOPED_TRACE(onThePage ? "changed on the page" : "given in the object");
            CSitoraExtension fresh;
            // The fixture has one object for the whole test, so a default record is loaded over it
            // before each run; otherwise the last row's setting would still be there.
            LoadObject(object, StoreObject(fresh));
            if (!onThePage)
                row.given(object);
            const Bytes expected = ExpectedRecord(onThePage ? row.edited : row.given);
            // A value equal to the default would make the comparison below pass even if the sheet
            // lost it.
            ASSERT_NE(expected, defaults) << "the row changes nothing";
            ASSERT_TRUE(RunSheet([&](CMenuPropertySheet* sheet) {
                sheet->Pages()->setCurrentIndex(CMenuPropertySheet::kStylePage);
                if (onThePage)
                    row.act(sheet);
                SheetButton(sheet, QDialogButtonBox::Ok)->click();
            }));
            EXPECT_EQ(StoreObject(object), expected);
        }
    }
}

TEST_F(PropertySheetTest, AStyleEditThatHoldsNoIntegerKeepsTheSheetOnThatPage)
{
    const Bytes before = StoreObject(object);
    int told = 0;
    ASSERT_TRUE(RunSheet([&](CMenuPropertySheet* sheet) {
        sheet->Pages()->setCurrentIndex(CMenuPropertySheet::kStylePage);
        TypeInto(sheet, 721, "twelve");
        // Two ways of leaving the page: OK and a change of tab. Either one is to be stopped by the
        // message, and the text is still wrong for the second because nothing has corrected it.
        for (const auto& leave : std::initializer_list<std::function<void()>>{
                 [&] { SheetButton(sheet, QDialogButtonBox::Ok)->click(); },
                 [&] { sheet->Pages()->setCurrentIndex(CMenuPropertySheet::kGeneralPage); }}) {
            ModalStep message(QStringLiteral("integerMessage"), [&](QWidget* box) {
                ++told;
                static_cast<QMessageBox*>(box)->accept();
            });
            leave();
            EXPECT_TRUE(message.Ran());
            EXPECT_TRUE(sheet->isVisible());
            // The second way asked for the General page, so still being on the Style page shows
            // that the change of tab did not last.
            EXPECT_EQ(sheet->Pages()->currentIndex(), CMenuPropertySheet::kStylePage);
            EXPECT_EQ(sheet->focusWidget(), sheet->findChild<QLineEdit*>(QStringLiteral("721")));
        }
        SheetButton(sheet, QDialogButtonBox::Cancel)->click();
    }));
    EXPECT_EQ(told, 2);
    EXPECT_EQ(StoreObject(object), before);
}

// The link dialog that Edit opens works on the object's site structure: a
// link to one of its pages is recognised as a page of the project only
// when the site is known.
TEST_F(PropertySheetTest, TheLinkDialogSeesTheObjectsSiteStructure)
{
    const std::string site = halyard::test::Slurp(HALYARD_FIXTURES "/host/fixtures/site.xml");
    object.m_items[0].m_children[0].m_strUrl = u"./intro.html";
    for (const bool withSite : {true, false}) {
        SCOPED_TRACE(withSite ? "with the site" : "without a site");
        // The temporary CString lives until the call has returned, so the pointer from GetString
        // stays valid for as long as SetSiteStructure runs.
        object.SetSiteStructure(withSite ? CString::FromUtf8(site).GetString() : u"");
        // -1 is neither of the two expected indexes, so a dialog that never opened cannot pass.
        int kind = -1;
        std::string page;
        ASSERT_TRUE(RunSheet([&](CMenuPropertySheet* sheet) {
            CGeneralPage& general = sheet->General();
            general.m_tree->setCurrentItem(ItemLabelled(general.m_tree, "Web Design"));
            ModalStep dialog(QStringLiteral("31762"), [&](QWidget* link) {
                kind = link->findChild<QComboBox*>(QStringLiteral("148"))->currentIndex();
                page = link->findChild<QLineEdit*>(QStringLiteral("434"))->text().toStdString();
                static_cast<QDialog*>(link)->reject();
            });
            general.OnEdit();
            EXPECT_TRUE(dialog.Ran());
            sheet->reject();
        }));
        EXPECT_EQ(kind, withSite ? 1 : 0);
        if (withSite) {
            // The url ./intro.html comes out as the page's name alone, without folder and
            // extension. Without the site this field is not looked at.
            EXPECT_EQ(page, "intro");
        }
    }
}

// The test program is the module here, and no manual lies beside it: Help
// and F1 on either page say which file is missing instead of nothing.
TEST_F(PropertySheetTest, HelpAndF1OnEitherPageNameTheMissingManual)
{
    const QString manual = ManualPathFor(ModuleFilePath());
    // Shows that the module's path is that of this test program, and the next line that no manual
    // is there. If either failed, the messages below would mean something else.
    ASSERT_TRUE(manual.endsWith(QStringLiteral("/bin/halyard_tests.pdf"))) << manual.toStdString();
    ASSERT_FALSE(QFileInfo::exists(manual));
    halyard::test::OpenerRequests catcher;
    // Catches requests to open file urls, so that no viewer starts during the test and the test
    // can show that none was asked for.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    QStringList messages;
    ASSERT_TRUE(RunSheet([&](CMenuPropertySheet* sheet) {
        const auto press = [&](const std::function<void()>& help) {
            ModalStep message(QStringLiteral("manualProblem"), [&](QWidget* box) {
                messages << static_cast<QMessageBox*>(box)->text();
                static_cast<QMessageBox*>(box)->accept();
            });
            help();
            EXPECT_TRUE(message.Ran());
        };
        press([&] { SheetButton(sheet, QDialogButtonBox::Help)->click(); });
        press([&] { QTest::keyClick(sheet->General().m_tree, Qt::Key_F1); });
        sheet->Pages()->setCurrentIndex(1);
        press([&] { SheetButton(sheet, QDialogButtonBox::Help)->click(); });
        // The key goes to the page's own widget here and to the tree above, so F1 is tried from a
        // page as well as from a control.
        press([&] { QTest::keyClick(sheet->Pages()->currentWidget(), Qt::Key_F1); });
        EXPECT_TRUE(sheet->isVisible()) << "Help leaves the sheet open";
        sheet->reject();
    }));
    // Qt keeps the plain pointer to catcher, which ends with this test, so the handler is taken
    // out again.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_TRUE(catcher.urls.isEmpty());
    ASSERT_EQ(messages.size(), 4);
    for (const QString& text : messages)
        EXPECT_EQ(text.toStdString(), "The manual cannot be opened: the file " + manual.toStdString() + " is missing.");
}

// The sheet opens at its pages' size where the screen has room, and within
// the screen where it has not: at pixel ratio 2 a 2560 x 1440 screen offers
// 1280 x 720 (less a panel of 28).
TEST(SheetOnItsScreen, OpensAtThePagesSizeAsFarAsTheScreenHasRoom)
{
    using halyard::editor::FitToScreen;
    struct Case {
        QSize natural;
        QRect available;
        QSize opened;
    };
    const QSize minimum(240, 180);
    // The rows show 16 pixels kept free in width and 48 in height: 692 - 48 = 644, 640 - 16 = 624
    // and 452 - 48 = 404. On the wide screen 1052 - 48 = 1004 leaves the natural 717 as it is. In
    // the last row 184 x 102 would be under the minimum, which wins even though it is larger than
    // the screen.
    const Case cases[] = {
        {{769, 717}, {0, 0, 1920, 1052}, {769, 717}},
        {{769, 717}, {0, 28, 1280, 692}, {769, 644}},
        {{769, 717}, {1280, 0, 640, 452}, {624, 404}},
        {{769, 717}, {0, 0, 200, 150}, minimum},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitToScreen(c.natural, minimum, c.available), c.opened) << c.available.width() << "x" << c.available.height();
}

// Made smaller than it opens, the sheet keeps its buttons in view and its
// pages scroll.
TEST_F(PropertySheetTest, TheSheetCanBeMadeSmallerAndItsPagesThenScroll)
{
    ASSERT_TRUE(RunSheet([&](CMenuPropertySheet* sheet) {
        const QSize opened = sheet->size();
        EXPECT_LT(sheet->minimumSizeHint().height(), opened.height() / 2);
        EXPECT_LT(sheet->minimumSizeHint().width(), opened.width() / 2);
        sheet->Pages()->setCurrentIndex(1);
        auto* scroll = sheet->findChild<QScrollArea*>(QStringLiteral("pagesScroll"));
        // Checked by hand instead of with ASSERT_NE, which would return from the action with the
        // sheet still open, and Properties would then not come back.
        if (scroll == nullptr) {
            ADD_FAILURE() << "the pages are in no scroll area";
            sheet->reject();
            return;
        }
        sheet->resize(480, 360);
        // The window system answers the resize, and the scroll area follows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return scroll->verticalScrollBar()->isVisible(); }));
        EXPECT_EQ(sheet->size(), QSize(480, 360));
        QPushButton* ok = SheetButton(sheet, QDialogButtonBox::Ok);
        // The button's rectangle in the sheet's coordinates: the whole of it has to be inside, not
        // only a corner.
        EXPECT_TRUE(sheet->rect().contains(QRect(ok->mapTo(sheet, QPoint(0, 0)), ok->size())));
        SaveGrab(sheet, "property_sheet_made_smaller");
        sheet->reject();
    }));
}

TEST(HelpManual, TheManualIsTheModulesFileWithItsExtensionReplaced)
{
    // Only a dot in the last part of the path counts, after the last / or \, and not as that
    // part's first character. halyard.srx64 gives halyard.pdf; tools.d/halyard has its dot in the
    // folder and gets .pdf added; .srx opens with its dot and becomes .srx.pdf.
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/sitora/lib/libhalyard.so", "/opt/sitora/lib/libhalyard.pdf"},
        {"C:\\Sitora\\Extensions\\halyard.srx64", "C:\\Sitora\\Extensions\\halyard.pdf"},
        {"C:\\Sitora\\Extensions\\halyard.srx", "C:\\Sitora\\Extensions\\halyard.pdf"},
        {"C:\\Sitora\\Extensions\\halyard.usrx", "C:\\Sitora\\Extensions\\halyard.pdf"},
        // A folder's name is never touched, nor a dot that opens a name.
        {"/home/me/menus.srx/libhalyard.so", "/home/me/menus.srx/libhalyard.pdf"},
        {"C:\\a.srx64\\b.usrx\\halyard.srx", "C:\\a.srx64\\b.usrx\\halyard.pdf"},
        {"/opt/tools/halyard", "/opt/tools/halyard.pdf"},
        {"/opt/tools.d/halyard", "/opt/tools.d/halyard.pdf"},
        {"/opt/.srx", "/opt/.srx.pdf"},
    };
    for (const auto& [module, manual] : cases)
        EXPECT_EQ(ManualPathFor(QString::fromUtf8(module)).toStdString(), manual) << module;
}

TEST_F(PropertySheetTest, TheLivePreviewFollowsTheTreeBeforeOk)
{
    ASSERT_TRUE(RunSheet([](CMenuPropertySheet* sheet) {
        CLivePreview& preview = sheet->Preview();
        EXPECT_EQ(Outline(preview.Model().m_items), "Home Projects About") << "the bar shows main items alone";
        // Kept to show below that the strip is drawn again and that not only its model changes.
        const QImage before = preview.Picture();
        {
            ModalStep step(QStringLiteral("31049"), [](QWidget* dialog) { TypeTextAndAccept(dialog, "Contact"); });
            sheet->General().OnAddMain();
            EXPECT_TRUE(step.Ran());
        }
        EXPECT_EQ(preview.Model().m_items.GetSize(), 4);
        EXPECT_NE(preview.Picture(), before);
        SaveGrab(&preview, "property_sheet_preview_added_header");

        sheet->General().m_tree->setCurrentItem(ItemLabelled(sheet->General().m_tree, "Home"));
        sheet->General().OnRemove();
        EXPECT_EQ(Outline(preview.Model().m_items), "Projects About Contact");

        // The style as its controls stand, before any exchange: a padding
        // being typed, a colour picked. Text that is no integer shows the
        // page's own value, without a message.
        // The preview follows the Style page once the events at hand are
        // handled.
        auto follow = [] { QCoreApplication::processEvents(); };
        sheet->Pages()->setCurrentIndex(CMenuPropertySheet::kStylePage);
        follow();
        const int stripHeight = preview.height();
        TypeInto(sheet, 721, "30");
        follow();
        EXPECT_EQ(preview.Model().m_rcPadding.top, 30);
        EXPECT_EQ(sheet->Style().Exchanged().m_rcPadding.top, 10) << "the page's member waits for the exchange";
        // Padding top goes from 10 to 30, so the strip is 20 higher.
        EXPECT_EQ(preview.height(), stripHeight + 20);
        TypeInto(sheet, 721, "3x");
        follow();
        EXPECT_EQ(preview.Model().m_rcPadding.top, 10);
        EXPECT_EQ(QApplication::activeModalWidget(), sheet);
        TypeInto(sheet, 721, "30");
        // Down steps through the cells by row, so three presses end at cell 14, where three of
        // Right end at cell 1.
        PickColourWithKeys(sheet, 155, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        follow();
        EXPECT_EQ(preview.Model().m_clrBackground, kNamedColors[14].clr);
        SaveLaidOutGrab(sheet, "property_sheet_preview_style_edited");
        sheet->Discard();
    }));
    EXPECT_EQ(object.m_items.GetSize(), 3);
}

// The strip leaves out main items that stand past its right edge; what it
// shows must be what drawing every item shows.
TEST(LivePreview, TheStripShowsWhatDrawingEveryItemShows)
{
    CLivePreview preview;
    preview.resize(420, 40);
    CSitoraExtension& model = preview.Model();
    model.m_items.RemoveAll();
    // Far more than 420 pixels can hold, so the strip really has items to leave out; every second
    // one has an icon, so the widths vary.
    for (int i = 0; i < 60; ++i) {
        CMenuBarItem header;
        header.m_strText = CString::FromUtf8("Header " + std::to_string(i));
        header.m_strUrl = u"PARENT";
        header.m_strIcon = i % 2 == 0 ? u"home" : u"";
        model.m_items.Add(header);
    }
    struct Case {
        const char* what;
        int align;
        LONG left, right;
    };
    // These settings move the start of the row, and with it the point past which items can be left
    // out.
    const Case cases[] = {{"from the left", 0, 15, 15}, {"centred", 1, 15, 15}, {"from the right", 2, 15, 15},
                          {"an alignment out of range", 7, 15, 15}, {"no paddings", 0, 0, 0},
                          {"a negative padding", 0, -40, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.m_nTextAlign = c.align;
        model.m_rcPadding.left = c.left;
        model.m_rcPadding.right = c.right;
        preview.Refresh();
        const QImage shown = preview.Picture();
        // Same size, format and white ground as the strip, because the images are compared pixel
        // by pixel.
        QImage full(shown.size(), QImage::Format_RGB32);
        full.fill(Qt::white);
        const RECT place{CLivePreview::kMargin, CLivePreview::kMargin, full.width() - CLivePreview::kMargin,
                         full.height() - CLivePreview::kMargin};
        HDC dc = halyard::platform::CreateDeviceContext(&full, 96);
        model.Draw(dc, &place);
        halyard::platform::DeleteDeviceContext(dc);
        EXPECT_EQ(shown, full);
        EXPECT_EQ(model.m_items.GetSize(), 60) << "the model keeps every item";
    }
}

TEST(LivePreview, CaptionsShareTheRoomTheShortOnesLeave)
{
    using halyard::editor::CaptionShares;
    using Widths = std::vector<long long>;
    EXPECT_EQ(CaptionShares({40, 60, 50}, 300), (Widths{40, 60, 50})) << "room for all";
    // The short captions take 60 and 50; 300 - 110 leaves 190 for the long one.
    EXPECT_EQ(CaptionShares({1400, 60, 50}, 300), (Widths{190, 60, 50})) << "the long one takes what is left";
    // 60 is under an even share and stays; the other 240 is halved. The result keeps the order of
    // the captions, not of their widths.
    EXPECT_EQ(CaptionShares({400, 60, 500}, 300), (Widths{120, 60, 120})) << "two long ones share it evenly";
    // Room below zero counts as none, so no share goes negative.
    EXPECT_EQ(CaptionShares({10, 20}, -5), (Widths{0, 0}));
    EXPECT_EQ(CaptionShares({}, 100), Widths{});
}

// A 200-letter first header no longer pushes the others out of the strip:
// it is shortened to what fits with an ellipsis, the others stay whole, and
// the strip draws exactly those captions.
TEST(LivePreview, ALongFirstHeaderIsShortenedSoThatEveryMainItemShows)
{
    CLivePreview preview;
    preview.resize(600, 40);
    CSitoraExtension& model = preview.Model();
    const std::u16string longCaption(200, u'W');
    model.m_items[0].m_strText = longCaption.c_str();
    preview.Refresh();
    const QImage shown = preview.Picture();
    EXPECT_EQ(model.m_items[0].m_strText.GetLength(), 200) << "the model keeps the whole caption";

    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    const RECT place{CLivePreview::kMargin, CLivePreview::kMargin, expected.width() - CLivePreview::kMargin,
                     expected.height() - CLivePreview::kMargin};
    HDC dc = halyard::platform::CreateDeviceContext(&expected, 96);
    // A second object does the shortening again, so that the model, which has to keep the full
    // text, is not touched. Both start from the default style, so they draw alike.
    CSitoraExtension fitted;
    CopyItemArray(fitted.m_items, model.m_items);
    // Takes dc along with the room, so it comes before DeleteDeviceContext; the room is the bar's
    // width without the margins.
    halyard::editor::ElideCaptionsToFit(fitted, place.right - place.left, dc);
    const std::string first = fitted.m_items[0].m_strText.ToUtf8();
    // More than 6 bytes: 3 for the ellipsis and at least 4 letters, so something of the header can
    // still be read.
    EXPECT_GT(first.size(), 6u);
    EXPECT_LT(first.size(), 100u);
    // The ellipsis is one character but three bytes in UTF-8, hence the 3.
    EXPECT_EQ(first.substr(first.size() - 3), "\u2026");
    EXPECT_EQ(fitted.m_items[1].m_strText.ToUtf8() + " " + fitted.m_items[2].m_strText.ToUtf8(), "Projects About");
    fitted.Draw(dc, &place);
    halyard::platform::DeleteDeviceContext(dc);
    EXPECT_EQ(shown, expected);
    preview.show();
    SaveGrab(&preview, "live_preview_long_first_header");
}

TEST_F(PropertySheetTest, AMenuNestedDeeperThanTheEditorShowsIsRefusedUntouched)
{
    CMenuBarItem level;
    level.m_strText = u"deepest";
    // Each turn wraps one more entry around the chain, so after kDeepestEditableLevel turns it is
    // one level deeper than the limit; the message names 257 levels, for a limit of 256.
    for (int depth = 0; depth < kDeepestEditableLevel; ++depth) {
        CMenuBarItem above;
        above.m_strText = u"level";
        above.m_children.Add(level);
        level = above;
    }
    object.m_items.RemoveAll();
    object.m_items.Add(level);
    const Bytes before = StoreObject(object);
    QString told;
    ModalStep step(QStringLiteral("menuTooDeep"), [&](QWidget* box) {
        told = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->accept();
    });
    // Called directly, as RunSheet waits for a sheet and here only the message is to appear.
    object.Properties(HandleFromWidget(&host));
    EXPECT_TRUE(step.Ran());
    EXPECT_TRUE(told.contains(QStringLiteral("257 levels"))) << told.toStdString();
    EXPECT_EQ(StoreObject(object), before);
}

// From an empty menu to two main items with links, through the tree's keys
// and the dialogs' text fields, then Tab to OK and Enter.
TEST_F(PropertySheetTest, AKeyboardAloneBuildsACompleteMenu)
{
    object.m_items.RemoveAll();
    auto type = [](const char* text) {
        return std::function<void(QWidget*)>([text](QWidget* dialog) { TypeTextAndAccept(dialog, text); });
    };
    ASSERT_TRUE(RunSheet([&](CMenuPropertySheet* sheet) {
        QWidget* tree = sheet->General().m_tree;
        EXPECT_EQ(sheet->focusWidget(), tree) << "the sheet opens with the tree in focus";
        auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(tree, k, modifiers); };
        auto keyWithDialog = [&](const char* dialog, const char* text, Qt::Key k, Qt::KeyboardModifiers m = {}) {
            ModalStep step(QString::fromUtf8(dialog), type(text));
            key(k, m);
            EXPECT_TRUE(step.Ran()) << text;
        };
        keyWithDialog("31049", "Home", Qt::Key_Insert, Qt::ShiftModifier);
        // Nothing is selected yet, so the link goes under the first main item, Home.
        keyWithDialog("31762", "Start", Qt::Key_Insert);
        keyWithDialog("31049", "Contact", Qt::Key_Insert, Qt::ShiftModifier);
        // The tree had no entries when it took the focus, so it has no
        // current item yet: the first key that moves picks the first entry.
        key(Qt::Key_Home);
        key(Qt::Key_End); // Contact
        keyWithDialog("31762", "Mail", Qt::Key_Insert);
        keyWithDialog("31762", "Phone", Qt::Key_Insert);
        EXPECT_EQ(Outline(sheet->General()), "Home{Start} Contact{Mail,Phone}");

        key(Qt::Key_End); // Phone
        // Alt with an arrow moves the entry; the arrow alone moves the selection.
        key(Qt::Key_Up, Qt::AltModifier);
        EXPECT_EQ(Outline(sheet->General()), "Home{Start} Contact{Phone,Mail}");
        key(Qt::Key_Home); // Home
        key(Qt::Key_Down); // Start
        keyWithDialog("31762", "Begin", Qt::Key_F2);
        // Copy takes the links of the whole menu, not just Begin, on which the selection stands:
        // pasting under Contact adds Begin, Phone and Mail.
        key(Qt::Key_C, Qt::ControlModifier);
        key(Qt::Key_Down); // Contact
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Outline(sheet->General()), "Home{Begin} Contact{Phone,Mail,Begin,Phone,Mail}");
        key(Qt::Key_End); // the last Mail
        key(Qt::Key_Delete);
        // End again, because the last row is another entry after each Delete: first the pasted
        // Mail, then the pasted Phone. What is left is Phone, Mail, Begin.
        key(Qt::Key_End);
        key(Qt::Key_Delete);
        key(Qt::Key_Home);
        // Home moves with Begin below it and stays selected, so the Return below edits Home, which
        // becomes Start here.
        key(Qt::Key_Down, Qt::AltModifier);
        EXPECT_EQ(Outline(sheet->General()), "Contact{Phone,Mail,Begin} Home{Begin}");
        keyWithDialog("31049", "Start here", Qt::Key_Return);

        // Tab on to OK, as a person would, and press it.
        QPushButton* ok = SheetButton(sheet, QDialogButtonBox::Ok);
        // The guard ends the loop if Tab never reaches OK, and the null test ends it if the focus
        // is lost; the ASSERT after it then reports either.
        for (int guard = 0; guard < 30 && sheet->focusWidget() != ok && sheet->focusWidget() != nullptr; ++guard)
            QTest::keyClick(sheet->focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(sheet->focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Return);
    }));
    EXPECT_EQ(Outline(object.m_items), "Contact{Phone,Mail,Begin} Start here{Begin}");
    // Index 2 is the pasted Begin under Contact, not the original under Home. An entry typed in
    // the link dialog holds its text twice, as text and as link text, with an empty url, and the
    // paste kept that.
    EXPECT_EQ(halyard::test::Fields(object.m_items[0].m_children[2]), "Begin||||Begin");
}

} // namespace

