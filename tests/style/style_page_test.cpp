// The Style page: its controls, their order, the exchange with its members
// in both directions, and what the user sees of the colours' contrast.
#include "style/style_page.h"

#include "core/sitora_extension.h"
#include "style/color_messages.h"
#include "style/color_picker.h"
#include "style/color_popup.h"
#include "style/contrast_badge.h"
#include "style/font_combo.h"
#include "style/spin_button.h"
#include "support/widget_test.h"
#include "tests/style/picker_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <memory>

using namespace halyard::test;

namespace {

// The settings the property sheet hands to the page.
using Settings = MenuStyle;

// Gives what the page has stored, not what its controls show. A number typed into an edit is
// missing here until an exchange has run, so the tests call OnKillActive before they compare.
// CStylePage::Style() is the live counterpart.
Settings FromPage(const CStylePage& p)
{
    return p.Exchanged();
}

// Takes the defaults from a freshly constructed extension, so comparisons with them follow a
// changed default. Literals in the tests, such as 480 or 14.8:1, do not and have to be updated by
// hand.
Settings DefaultSettings()
{
    CSitoraExtension object;
    return object;
}

// A page in a window of its own, as the sheet holds it.
struct PageHost {
    // SetStyle runs before the window is shown, so the page holds its value while its controls are
    // still empty. They are filled once the page is opened, which a test does with Show().
    explicit PageHost(const Settings& settings) : window(std::make_unique<QWidget>()), page(new CStylePage(window.get()))
    {
        page->SetStyle(settings);
        window->setWindowTitle(QStringLiteral("Halyard"));
    }
    // The body runs before the members are destroyed, so both helpers work while the window and
    // the page still exist.
    ~PageHost()
    {
        CloseLeftoverModals();
        DeleteLeftovers();
    }

    // Needed before any test that uses focus, popups or positions: focus moves only in an active
    // window, and the group boxes have no final geometry until they are laid out.
    void Show()
    {
        // expandedTo takes the larger of each dimension: a hint of 350 by 500 gives a window of
        // 400 by 500.
        window->resize(page->sizeHint().expandedTo(QSize(400, 300)));
        // The window has no layout of its own here, so the page has to be given the window's size
        // by hand.
        page->resize(window->size());
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Finds a control by its decimal id, which is its object name, at any depth below the page. A
    // missing id or a different type records a failure with the id and returns null. ASSERT cannot
    // be used because the function returns a value.
    template <class T = QWidget>
    T* Control(int nID) const
    {
        T* control = page->findChild<T*>(QString::number(nID));
        EXPECT_NE(control, nullptr) << nID;
        return control;
    }

    // Owns the page through Qt's parent and child relation. It must stay declared before `page`,
    // whose initializer passes window.get() as the parent.
    std::unique_ptr<QWidget> window;
    CStylePage* page;
};

// Gives an empty string when nothing has the focus, so callers can compare names without a null
// check.
QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

// Goes from a control back to the label that names it, since QLabel stores the link on its own
// side. Null means that no label has the control as its buddy, which is what check boxes are
// expected to give.
QLabel* LabelOf(const QWidget* page, const QWidget* control)
{
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->buddy() == control)
            return label;
    }
    return nullptr;
}

// Opens a colour button's popup from the keyboard, moves with `keys` and
// takes the colour with Enter.
void PickWithKeys(CColorPicker* picker, std::initializer_list<Qt::Key> keys)
{
    // The key press goes to the picker directly, but the focus is set first so that the page is in
    // the state a keyboard user would have.
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Space);
    auto* popup = qobject_cast<CColorPopup*>(QApplication::activePopupWidget());
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_NE(popup, nullptr);
    // The popup opens with nothing highlighted. The first Right or Left lands on the custom box,
    // so Right, Right ends on cell 0 (Black) and Left, Left on cell 139 (Sea Shell).
    for (Qt::Key key : keys)
        QTest::keyClick(popup, key);
    QTest::keyClick(popup, Qt::Key_Return);
}

// The window with a popup open over it, as one picture.
void SaveWithPopup(QWidget* window, QWidget* popup, const QString& name)
{
    // The popup is a top-level widget, so grabbing the window does not include it. Both are
    // grabbed apart and joined at the popup's offset from the window's corner.
    const QPoint offset = popup->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint());
    const QImage page = window->grab().toImage();
    // Grows the canvas where the popup reaches past the window. A 400 by 300 window with a 180 by
    // 250 popup at (50, 200) needs 230 by 450 for the popup, so the picture becomes 400 by 450.
    QImage picture(page.size().expandedTo(QSize(offset.x() + popup->width(), offset.y() + popup->height())), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the area beside an overhanging popup is covered by
    // neither grab.
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    painter.drawImage(0, 0, page);
    painter.drawImage(offset, popup->grab().toImage());
    // Painting has to be finished before the image is handed on for saving.
    painter.end();
    SaveImage(picture, name);
}

} // namespace

// Pins down the page's controls by id: their type, label, entries and ranges first, then the
// hidden animation list, and last the geometry, which needs the window shown.
TEST(StylePage, ControlsOfTheTemplate)
{
    PageHost host(DefaultSettings());
    CStylePage& page = *host.page;
    EXPECT_EQ(page.objectName(), QStringLiteral("31288"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Style"));
    // Called directly because the window is still hidden at this point; Show() comes later, for
    // the positions.
    page.OnInitDialog();

    // Chooses which of the checks in the loop below apply to a row.
    enum Kind { kList, kFonts, kPicker, kEdit, kCheck };
    struct Case {
        int id;
        Kind kind;
        const char* label; // or the text of a check box, a picker's own text
        std::vector<const char*> entries = {};
        // The id of the spin button attached to an edit, and below it the spin's upper limit. Both
        // are read for kEdit rows alone; the lower limit is 0 for all of them.
        int spin = 0;
        int upper = 0;
    };
    // Compared entry by entry and in order. The list skips 13, which ExchangeCases relies on for a
    // size without an entry.
    const std::vector<const char*> sizes = {"6", "7", "8", "9", "10", "11", "12", "14", "16", "18",
                                            "20", "22", "24", "26", "28", "36", "48", "72"};
    // The order matters beyond the display: the index is the stored value, so left is 0, center 1
    // and right 2, as ExchangeCases expects.
    const std::vector<const char*> alignments = {"left", "center", "right"};
    const Case cases[] = {
        {5043, kFonts, "&Font name:"},
        {5044, kList, "Animation:", {"none", "slide"}},
        {156, kPicker, "B&order:"},
        {5045, kList, "&Text alignment:", alignments},
        {733, kEdit, "Border &width:", {}, 734, 99},
        {172, kEdit, "Brea&kpoint:", {}, 732, 9999},
        {158, kList, "Eve&nt:", {"onmouseover", "onclick"}},
        {155, kPicker, "&Background:"},
        {5054, kPicker, "Hover ba&ckground:"},
        {152, kPicker, "Te&xt:"},
        {5055, kPicker, "Ho&ver text:"},
        {5042, kList, "Font &size:", sizes},
        {173, kEdit, "&Icon offset:", {}, 735, 99},
        {721, kEdit, "&Padding top:", {}, 718, 99},
        {169, kEdit, "Ri&ght:", {}, 723, 99},
        {5047, kCheck, "Bold"},
        {5048, kCheck, "Italic"},
        {162, kEdit, "Pa&dding bottom:", {}, 724, 99},
        {720, kEdit, "&Left:", {}, 719, 99},
        {5049, kCheck, "Underline"},
        {159, kPicker, "Backgro&und:"},
        {160, kPicker, "Hove&r:"},
        {153, kPicker, "T&ext:"},
        {161, kPicker, "&Hover:"},
        {5046, kList, "Font si&ze:", sizes},
        {5053, kList, "Align&ment:", alignments},
        {730, kEdit, "Border r&adius:", {}, 731, 99},
        {722, kEdit, "Padding top:", {}, 725, 99},
        {170, kEdit, "Right:", {}, 726, 99},
        {5050, kCheck, "Bold"},
        {5051, kCheck, "Italic"},
        {171, kEdit, "Padding bottom:", {}, 727, 99},
        {728, kEdit, "Left:", {}, 729, 99},
        {5052, kCheck, "Underline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QWidget* control = host.Control(c.id);
        ASSERT_NE(control, nullptr);
        const QString label = QString::fromLatin1(c.label);
        // A check box carries its own text and must have no label pointing at it, so the label
        // checks that follow do not apply.
        if (c.kind == kCheck) {
            ASSERT_NE(qobject_cast<QCheckBox*>(control), nullptr);
            EXPECT_EQ(static_cast<QCheckBox*>(control)->text(), label);
            EXPECT_EQ(LabelOf(&page, control), nullptr);
            continue;
        }
        QLabel* buddy = LabelOf(&page, control);
        ASSERT_NE(buddy, nullptr);
        // The text is compared with its ampersand, so moving a mnemonic to another letter fails
        // here too.
        EXPECT_EQ(buddy->text(), label);
        switch (c.kind) {
        case kList: {
            auto* combo = qobject_cast<QComboBox*>(control);
            ASSERT_NE(combo, nullptr);
            EXPECT_FALSE(combo->isEditable());
            std::vector<std::string> texts;
            for (int i = 0; i < combo->count(); ++i)
                texts.push_back(combo->itemText(i).toStdString());
            EXPECT_EQ(texts, std::vector<std::string>(c.entries.begin(), c.entries.end()));
            break;
        }
        case kFonts:
            EXPECT_NE(qobject_cast<CFontCombo*>(control), nullptr);
            // The families depend on the machine, so the list is only required not to be empty.
            EXPECT_GT(static_cast<QComboBox*>(control)->count(), 0);
            break;
        case kPicker:
            EXPECT_TRUE(control->inherits("CColorPicker"));
            break;
        case kEdit: {
            ASSERT_NE(qobject_cast<QLineEdit*>(control), nullptr);
            auto* spin = host.Control<CSpinButtonCtrl>(c.spin);
            ASSERT_NE(spin, nullptr);
            // The link runs from the spin to the edit; without it the spin would not act on this
            // field.
            EXPECT_EQ(spin->GetBuddy(), control);
            EXPECT_EQ(spin->GetLower(), 0);
            EXPECT_EQ(spin->GetUpper(), c.upper);
            break;
        }
        // Check boxes have left the loop body above; the case is listed so that the switch names
        // each Kind.
        case kCheck:
            break;
        }
    }

    // The animation list is kept but hidden and disabled, like its label.
    QWidget* animation = host.Control(5044);
    EXPECT_FALSE(animation->isEnabled());
    // isVisibleTo asks whether the control would be visible if the page were. The window is not
    // shown yet, so isVisible would be false for the other controls as well and prove nothing.
    EXPECT_FALSE(animation->isVisibleTo(&page));
    EXPECT_FALSE(LabelOf(&page, animation)->isEnabled());
    EXPECT_FALSE(LabelOf(&page, animation)->isVisibleTo(&page));

    // The pickers' own texts, never shown.
    const std::pair<int, const char*> pickerTexts[] = {{156, "Border"}, {155, "Background"}, {152, "Text"},
                                                       {5054, "Background"}, {5055, "Text"}, {159, "Background"},
                                                       {153, "Text"}, {160, "Background"}, {161, "Text"}};
    for (const auto& [id, text] : pickerTexts)
        EXPECT_EQ(host.Control<QPushButton>(id)->text(), QString::fromLatin1(text)) << id;

    // Three groups, stacked from top to bottom.
    const auto groups = page.findChildren<QGroupBox*>();
    // An ASSERT, because the indexes 0 to 2 below need three entries.
    ASSERT_EQ(groups.size(), 3);
    // The layout has to run before y() and mapTo() below give real positions.
    host.Show();
    std::vector<std::pair<int, QString>> stacked;
    // findChildren does not return the groups by position, so each is paired with its y. Pairs
    // sort by their first member, which puts the titles in order from top to bottom.
    for (QGroupBox* group : groups)
        stacked.emplace_back(group->y(), group->title());
    std::sort(stacked.begin(), stacked.end());
    EXPECT_EQ(stacked[0].second, QStringLiteral("General"));
    EXPECT_EQ(stacked[1].second, QStringLiteral("Main Menu"));
    EXPECT_EQ(stacked[2].second, QStringLiteral("Sub Menu"));
    // The right-hand column lines up across the groups.
    const int right = host.Control(5045)->mapTo(&page, QPoint()).x();
    for (int id : {173, 5054, 5055, 5053, 160, 161})
        EXPECT_EQ(host.Control(id)->mapTo(&page, QPoint()).x(), right) << id;
    const int left = host.Control(5043)->mapTo(&page, QPoint()).x();
    for (int id : {156, 155, 5042, 721, 159, 5046, 730, 722})
        EXPECT_EQ(host.Control(id)->mapTo(&page, QPoint()).x(), left) << id;
}

TEST(StylePage, TabFollowsTheRowsGroupByGroup)
{
    PageHost host(DefaultSettings());
    host.Show();
    // The 33 controls that take the focus, in reading order. The animation list, 5044, is missing
    // because it is hidden and disabled.
    const std::vector<QString> expected = [] {
        std::vector<QString> ids;
        for (int id : {5043, 156, 5045, 733, 172, 158,                                      // General
                       155, 5054, 152, 5055, 5042, 173, 721, 169, 5047, 5048, 162, 720, 5049, // Main Menu
                       159, 160, 153, 161, 5046, 5053, 730, 722, 170, 5050, 5051, 171, 728, 5052})
            ids.push_back(QString::number(id));
        return ids;
    }();
    host.Control(5043)->setFocus(Qt::TabFocusReason);
    std::vector<QString> visited{FocusName()};
    std::vector<QWidget*> widgets{QApplication::focusWidget()};
    // Presses Tab once per listed control, 33 times, so `visited` gets 34 names and the last one
    // has to be the first again.
    for (size_t i = 1; i < expected.size() + 1; ++i) {
        // The key goes to whichever widget has the focus now, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(FocusName());
        widgets.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited.back(), visited.front()) << "round to the start";
    // Drops the repeated start, so that the lists match `expected` in length and the loop below
    // does not check the step back to the top.
    visited.pop_back();
    widgets.pop_back();
    EXPECT_EQ(visited, expected);

    // As the eye reads: within a group each step goes right on its row or
    // down to a later one, never back up.
    for (size_t i = 1; i < widgets.size(); ++i) {
        QWidget* from = widgets[i - 1];
        QWidget* to = widgets[i];
        if (from->parentWidget() != to->parentWidget())
            continue; // the next group, below
        const QRect a(from->mapTo(host.page, QPoint()), from->size());
        const QRect b(to->mapTo(host.page, QPoint()), to->size());
        // Two controls share a row when the middle of the second lies within the height of the
        // first. With `a` from 100 to 123, a 20 pixel check box at 102 has its middle at 111 and
        // shares the row, so it must lie further right. One at 130 with height 24 has its middle
        // at 141 and must start below 111, the middle of `a`.
        const bool sameRow = b.center().y() >= a.top() && b.center().y() <= a.bottom();
        EXPECT_TRUE(sameRow ? b.left() > a.left() : b.top() > a.center().y())
            << from->objectName().toStdString() << " to " << to->objectName().toStdString();
    }
}

TEST(StylePage, RoundTripOfTheDefaultMenu)
{
    const Settings defaults = DefaultSettings();

    // A page that was never opened keeps what it was given.
    {
        PageHost host(defaults);
        // Leaving succeeds even though the page was never created.
        EXPECT_TRUE(host.page->OnKillActive());
        EXPECT_FALSE(host.page->IsCreated());
        EXPECT_EQ(FromPage(*host.page), defaults);
        // The edit is still empty, so the value compared above is what SetStyle stored and was not
        // read from the controls.
        EXPECT_EQ(host.Control<QLineEdit>(172)->text(), QString());
    }
    // Opened and left untouched: every member comes back unchanged.
    PageHost host(defaults);
    host.Show();
    EXPECT_TRUE(host.page->IsCreated());
    EXPECT_EQ(host.Control<QLineEdit>(172)->text(), QStringLiteral("480"));
    EXPECT_EQ(host.Control<QLineEdit>(721)->text(), QStringLiteral("10"));
    EXPECT_EQ(host.Control<QLineEdit>(170)->text(), QStringLiteral("15"));
    EXPECT_EQ(host.Control<QComboBox>(5042)->currentText(), QStringLiteral("10"));
    // Colours are stored with red in the lowest byte: 0xCA8B42 is red 42, green 8B, blue CA, or
    // #428BCA.
    EXPECT_EQ(host.Control<CColorPicker>(159)->GetColor(), 0xCA8B42u);
    EXPECT_TRUE(host.page->OnKillActive());
    EXPECT_EQ(FromPage(*host.page), defaults);
    // A further exchange after the one in OnKillActive must not alter anything either.
    EXPECT_TRUE(host.page->Exchange(true));
    EXPECT_EQ(FromPage(*host.page), defaults);
}

// Each case opens a page on `given`, lets `act` play the user, leaves the page and compares the
// whole value. Unrelated members that change therefore fail a case too.
TEST(StylePage, ExchangeCases)
{
    struct Case {
        const char* what;
        std::function<void(Settings&)> given;      // changes to the defaults before the page opens
        std::function<void(PageHost&)> act;        // what the user does
        std::function<void(Settings&)> expected;   // changes to what was given
    };
    // Selects first so that the typed characters replace the old text. They arrive as separate key
    // presses, as from a keyboard.
    auto type = [](PageHost& host, int id, const QString& text) {
        auto* edit = host.Control<QLineEdit>(id);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    const Case cases[] = {
        {"a font size that is not in the list",
         [](Settings& s) { s.m_nFontSize = 13; s.m_nSubFontSize = 100; },
         [](PageHost& host) {
             // Index -1 is a list that shows no entry. The stored 13 and 100 must survive leaving
             // the page in that state instead of being replaced by a neighbouring size.
             EXPECT_EQ(host.Control<QComboBox>(5042)->currentIndex(), -1);
             EXPECT_EQ(host.Control<QComboBox>(5046)->currentIndex(), -1);
         },
         nullptr},
        {"list values without an entry show none and come back unchanged",
         [](Settings& s) { s.m_nTextAlign = 99; s.m_nSubTextAlign = 3; s.m_nEvent = 1234; s.m_nAnimation = -5; },
         [](PageHost& host) {
             for (int id : {5045, 5053, 158, 5044})
                 EXPECT_EQ(host.Control<QComboBox>(id)->currentIndex(), -1) << id;
         },
         nullptr},
        {"a list value without an entry changes once an entry is picked",
         [](Settings& s) { s.m_nTextAlign = 99; s.m_nEvent = 1234; },
         [](PageHost& host) { host.Control<QComboBox>(5045)->setCurrentIndex(0); },
         [](Settings& s) { s.m_nTextAlign = 0; }},
        {"the hidden animation list passes its value through",
         [](Settings& s) { s.m_nAnimation = 0; }, nullptr, nullptr},
        {"numbers outside the spins' ranges are taken as typed",
         nullptr,
         [&](PageHost& host) { type(host, 172, QStringLiteral("12000")); type(host, 721, QStringLiteral("-3")); },
         [](Settings& s) { s.m_nBreakpoint = 12000; s.m_rcPadding.top = -3; }},
        {"the breakpoint spin stops at 9999, without a separator",
         [](Settings& s) { s.m_nBreakpoint = 9998; },
         [](PageHost& host) {
             // The first Up goes from 9998 to 9999 and the second has no effect.
             QTest::keyClick(host.Control(172), Qt::Key_Up);
             QTest::keyClick(host.Control(172), Qt::Key_Up);
             EXPECT_EQ(host.Control<QLineEdit>(172)->text(), QStringLiteral("9999"));
         },
         [](Settings& s) { s.m_nBreakpoint = 9999; }},
        {"every edit, check and list the user changes",
         nullptr,
         [&](PageHost& host) {
             // The values all differ, so two fields exchanged with each other's members would show
             // up in the comparison.
             const std::pair<int, const char*> edits[] = {{733, "2"}, {730, "6"}, {173, "7"}, {162, "11"}, {720, "12"}, {169, "13"},
                                                          {721, "14"}, {171, "21"}, {728, "22"}, {170, "23"}, {722, "24"}};
             for (const auto& [id, text] : edits)
                 type(host, id, QString::fromLatin1(text));
             // The six boxes start clear in the defaults, so one click sets each flag to 1.
             for (int id : {5047, 5048, 5049, 5050, 5051, 5052})
                 QTest::mouseClick(host.Control(id), Qt::LeftButton);
             host.Control<QComboBox>(5045)->setCurrentIndex(2);
             host.Control<QComboBox>(5053)->setCurrentIndex(1);
             host.Control<QComboBox>(158)->setCurrentIndex(1);
         },
         [](Settings& s) {
             s.m_nBorderWidth = 2;
             s.m_nBorderRadius = 6;
             s.m_nIconOffset = 7;
             // RECT is ordered left, top, right, bottom: 12 comes from edit 720, 14 from 721, 13
             // from 169 and 11 from 162. The sub-menu's line below follows the same order with
             // 728, 722, 170 and 171.
             s.m_rcPadding = RECT{12, 14, 13, 11};
             s.m_rcSubPadding = RECT{22, 24, 23, 21};
             s.m_bBold = s.m_bItalic = s.m_bUnderline = s.m_bSubBold = s.m_bSubItalic = s.m_bSubUnderline = 1;
             s.m_nTextAlign = 2;
             s.m_nSubTextAlign = 1;
             s.m_nEvent = 1;
         }},
        {"flags other than 0 and 1 come back as 1",
         [](Settings& s) { s.m_bBold = 5; s.m_bSubItalic = -1; },
         nullptr,
         [](Settings& s) { s.m_bBold = 1; s.m_bSubItalic = 1; }},
        {"no colour, and the sub-menu font name, pass through",
         [](Settings& s) { s.m_clrBorder = 0xFF000000; s.m_strSubFontName = CString(u"Not A Face"); },
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings given = DefaultSettings();
        // Calling an empty std::function throws, so a case's nullptr entries have to be tested for
        // before use, here and below.
        if (c.given)
            c.given(given);
        PageHost host(given);
        // The page must be opened: one that was never created would keep its members and hide
        // errors in the exchange.
        host.Show();
        if (c.act)
            c.act(host);
        EXPECT_TRUE(host.page->OnKillActive());
        // Starts from `given`, not from the defaults, so a case without `expected` requires its
        // odd values to come back untouched.
        Settings expected = given;
        if (c.expected)
            c.expected(expected);
        EXPECT_EQ(FromPage(*host.page), expected);
    }
}

TEST(StylePage, AnEditWithoutAnIntegerBlocksLeaving)
{
    // No digits, nothing, a fraction, a number beyond a 32-bit int (whose largest value is
    // 2147483647), and two numbers with a space between them.
    for (const char* bad : {"abc", "", "1.5", "99999999999", "4 5"}) {
        SCOPED_TRACE(bad);
        const Settings defaults = DefaultSettings();
        PageHost host(defaults);
        host.Show();
        // 169 comes third in the exchange: 162 and 720 are written before it.
        auto* right = host.Control<QLineEdit>(169);
        right->setText(QString::fromLatin1(bad));
        // Edits on both sides of the bad one: 162 is exchanged before 169, and 721 after it. The
        // values 31 and 32 show how far the exchange got.
        host.Control<QLineEdit>(162)->setText(QStringLiteral("31"));
        host.Control<QLineEdit>(721)->setText(QStringLiteral("32"));
        // Moves the focus away from the bad edit, so that finding it there afterwards is the
        // page's doing.
        host.Control(5043)->setFocus();

        QString message;
        // Has to be in place before OnKillActive, which does not return until the message box is
        // closed. The callback therefore reads the text and presses Return while the box is open.
        ModalStep step(QString::fromLatin1(CDataExchange::kMessageName), [&](QWidget* box) {
            message = static_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_FALSE(host.page->OnKillActive());
        EXPECT_TRUE(step.Ran());
        EXPECT_EQ(message, QStringLiteral("Please enter an integer."));
        EXPECT_EQ(host.page->focusWidget(), right);
        // The whole text is selected, ready to be typed over. For the empty case both sides are
        // empty strings.
        EXPECT_EQ(right->selectedText(), right->text());
        // A failed exchange is not rolled back: the members written before the bad edit keep their
        // new values.
        EXPECT_EQ(host.page->Exchanged().m_rcPadding.bottom, 31);
        EXPECT_EQ(host.page->Exchanged().m_rcPadding.top, defaults.m_rcPadding.top) << "not reached";

        // Corrected, the page can be left.
        right->setText(QStringLiteral("16"));
        EXPECT_TRUE(host.page->OnKillActive());
        EXPECT_EQ(host.page->Exchanged().m_rcPadding.right, 16);
        // The second attempt runs through to the end, so the 32 that was not reached before is
        // stored now.
        EXPECT_EQ(host.page->Exchanged().m_rcPadding.top, 32);
    }
}

TEST(StylePage, PickingAFontOrASizeTakesItAtOnce)
{
    PageHost host(DefaultSettings());
    host.Show();
    auto* size = host.Control<QComboBox>(5042);
    size->setFocus();
    // End selects the last entry by keyboard, which counts as the user's choice, unlike
    // setCurrentIndex further down.
    QTest::keyClick(size, Qt::Key_End);
    EXPECT_EQ(size->currentText(), QStringLiteral("72"));
    // Font sizes and the font name are stored as soon as they are picked; a padding, by contrast,
    // waits for the exchange.
    EXPECT_EQ(host.page->Exchanged().m_nFontSize, 72) << "before any exchange";
    auto* subSize = host.Control<QComboBox>(5046);
    subSize->setFocus();
    QTest::keyClick(subSize, Qt::Key_Home);
    EXPECT_EQ(host.page->Exchanged().m_nSubFontSize, 6);

    auto* fonts = host.Control<QComboBox>(5043);
    fonts->setFocus();
    QTest::keyClick(fonts, Qt::Key_End);
    // The last family differs between machines, so the expected name is read from the list itself.
    EXPECT_EQ(host.page->Exchanged().m_strFontName.View(), fonts->itemText(fonts->count() - 1).toStdU16String());

    // A selection the program makes is no pick.
    size->setCurrentIndex(0);
    // The list now shows its first entry, 6, yet the stored size is still the 72 picked above.
    EXPECT_EQ(host.page->Exchanged().m_nFontSize, 72);
}

TEST(StylePage, FontNameSelection)
{
    struct Case {
        const char16_t* stored;
        const char* shown; // the entry selected; nothing for none
        bool installed;    // a listed family rather than the stored name's own entry
    };
    // The rows assume a machine that has Liberation Sans and lacks Arial; with other fonts
    // installed the expected entries differ.
    const Case cases[] = {
        {u"Liberation Sans", "Liberation Sans", true},
        {u"liberation sans", "Liberation Sans", true},            // the family, without regard to case
        {u"Arial", "Arial (not installed)", false},               // the default menu's font, not on this machine
        {u"liberation s", "liberation s (not installed)", false}, // no prefix pick
        {u"Nimbus Sans [URW ]", "Nimbus Sans [URW ] (not installed)", false},
        {u"", nullptr, false},
    };
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf16(c.stored);
        SCOPED_TRACE(stored.toStdString());
        Settings settings = DefaultSettings();
        settings.m_strFontName = CString(c.stored);
        PageHost host(settings);
        auto* fonts = host.Control<CFontCombo>(5043);
        host.Show();
        auto* standIn = host.page->findChild<QLabel*>(QStringLiteral("fontStandIn"));
        ASSERT_NE(standIn, nullptr);
        if (c.shown == nullptr) {
            // An empty name selects nothing, and no entry is made up for it.
            EXPECT_EQ(fonts->currentIndex(), -1);
        } else {
            EXPECT_EQ(fonts->currentText(), QString::fromLatin1(c.shown));
            EXPECT_EQ(fonts->IsInstalledAt(fonts->currentIndex()), c.installed);
        }
        // The entries stay in order, each family once.
        QStringList names;
        // Reads the names rather than the shown texts, since the text of a missing font carries
        // the words "(not installed)".
        for (int i = 0; i < fonts->count(); ++i)
            names.append(fonts->FaceNameAt(i));
        QStringList sorted = names;
        // Stable, so names equal apart from case keep the order the list gave them; a list that is
        // already in order then compares equal to its sorted copy.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        EXPECT_EQ(names, sorted);
        // removeDuplicates returns how many names it took out, so 0 means there were none. It can
        // change `names`, which is why it comes after the comparison with the sorted copy.
        EXPECT_EQ(names.removeDuplicates(), 0);

        // A name that is not installed says which face the preview uses in
        // its place: one that the list offers.
        EXPECT_EQ(standIn->isVisible(), c.shown != nullptr && !c.installed);
        if (standIn->isVisible()) {
            // The face depends on the installed fonts, so the expected text is built from the
            // helper's answer instead of a fixed name.
            const QString face = StandInFamily(stored);
            EXPECT_EQ(standIn->text(), QStringLiteral("Preview: %1").arg(face));
            EXPECT_GE(fonts->findText(face), 0) << face.toStdString();
            EXPECT_TRUE(standIn->toolTip().contains(QStringLiteral("\"%1\"").arg(stored)));
            if (stored == QLatin1String("Arial"))
                SaveGrab(host.window.get(), QStringLiteral("style_page_font_not_installed"));
        }
        EXPECT_TRUE(host.page->OnKillActive());
        // Showing an entry must not rewrite the stored name: "liberation sans" stays in lower case
        // although the list shows "Liberation Sans".
        EXPECT_EQ(host.page->Exchanged().m_strFontName.View(), std::u16string_view(c.stored)) << "kept unless the user picks";
    }
}

TEST(StylePage, PickingAFamilyStoresItsPlainNameAndTheMissingOneCanBePickedBack)
{
    Settings settings = DefaultSettings();
    // The steps below depend on a default font that is not installed, so the test stops here if
    // the default changes.
    ASSERT_EQ(settings.m_strFontName.View(), std::u16string_view(u"Arial"));
    PageHost host(settings);
    host.Show();
    auto* fonts = host.Control<CFontCombo>(5043);
    auto* standIn = host.page->findChild<QLabel*>(QStringLiteral("fontStandIn"));
    const int missing = fonts->currentIndex();
    ASSERT_EQ(fonts->currentText(), QStringLiteral("Arial (not installed)"));

    fonts->setFocus();
    QTest::keyClick(fonts, Qt::Key_Down);
    // The missing font has an entry of its own among the families, so one Down moves to the family
    // right after it.
    EXPECT_EQ(fonts->currentIndex(), missing + 1);
    EXPECT_EQ(host.page->Exchanged().m_strFontName.View(), fonts->currentText().toStdU16String()) << "the family as listed";
    EXPECT_FALSE(standIn->isVisible());
    QTest::keyClick(fonts, Qt::Key_Up);
    // Picking the missing font again stores the plain name, without the "(not installed)" that its
    // entry shows.
    EXPECT_EQ(host.page->Exchanged().m_strFontName.View(), std::u16string_view(u"Arial"));
    EXPECT_TRUE(standIn->isVisible());
}

TEST(StylePage, MnemonicsAreUniqueAndReachTheirFields)
{
    PageHost host(DefaultSettings());
    host.Show();
    // Fields by mnemonic letter. A letter with two fields in its list is a shared key.
    std::map<QChar, std::vector<QWidget*>> byKey;
    std::set<QString> without;
    // The mnemonic is the letter after the ampersand, taken in upper case because Alt+K and Alt+k
    // are the same key. In "Brea&kpoint:" the ampersand is at 4, so the key is K. A text without
    // one files its field under `without`.
    auto note = [&](const QString& text, QWidget* field) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < text.size())
            byKey[text.at(amp + 1).toUpper()].push_back(field);
        else
            without.insert(field->objectName());
    };
    for (QLabel* label : host.page->findChildren<QLabel*>()) {
        // Labels without a buddy lead nowhere, and the animation list's label is hidden, so
        // neither kind counts.
        if (label->buddy() != nullptr && label->isVisibleTo(host.page))
            note(label->text(), label->buddy());
    }
    // Check boxes have no label; a mnemonic would be in their own text.
    for (QCheckBox* check : host.page->findChildren<QCheckBox*>())
        note(check->text(), check);
    for (const auto& [key, fields] : byKey)
        EXPECT_EQ(fields.size(), 1u) << "Alt+" << QString(key).toStdString() << " is shared";
    // Of the 33 controls that take the focus, 10 have no letter: four sub-menu paddings and the
    // six check boxes.
    EXPECT_EQ(byKey.size(), 23u);
    // The letters run out before these; none shares a key instead.
    EXPECT_EQ(without, (std::set<QString>{QStringLiteral("722"), QStringLiteral("170"), QStringLiteral("171"),
                                          QStringLiteral("728"), QStringLiteral("5047"), QStringLiteral("5048"),
                                          QStringLiteral("5049"), QStringLiteral("5050"), QStringLiteral("5051"),
                                          QStringLiteral("5052")}));

    // Each key takes the focus to its field, from anywhere on the page.
    for (const auto& [key, fields] : byKey) {
        SCOPED_TRACE(QString(key).toStdString());
        // Starts from a control that has no key of its own, so the focus has to move for the check
        // to hold.
        host.Control(5052)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1(), Qt::AltModifier);
        EXPECT_EQ(FocusName(), fields.front()->objectName());
    }
}

TEST(StylePage, ContrastOfTheTextColours)
{
    PageHost host(DefaultSettings());
    host.Show();
    auto* main = host.page->findChild<CContrastBadge*>(QStringLiteral("contrastMain"));
    auto* sub = host.page->findChild<CContrastBadge*>(QStringLiteral("contrastSub"));
    auto* hover = host.page->findChild<CContrastBadge*>(QStringLiteral("contrastSubHover"));
    ASSERT_TRUE(main && sub && hover);
    // The WCAG ratio is (lighter luminance + 0.05) / (darker luminance + 0.05). #F5F5F5 has about
    // 0.913 and #212121 about 0.015, so 0.963 / 0.065 gives 14.8.
    EXPECT_EQ(main->Text(), QStringLiteral("14.8:1"));
    EXPECT_FALSE(main->IsWarning());
    // White on #428BCA, whose luminance is about 0.239: 1.05 / 0.289 gives 3.6, below the 4.5 at
    // which the warning goes away.
    EXPECT_EQ(sub->Text(), QStringLiteral("3.6:1"));
    EXPECT_TRUE(sub->IsWarning());
    EXPECT_TRUE(sub->findChild<QLabel*>(QStringLiteral("warning"))->isVisible());
    EXPECT_TRUE(sub->toolTip().contains(QStringLiteral("fails WCAG 2 level AA")));
    EXPECT_EQ(hover->Text(), QStringLiteral("3.6:1"));
    EXPECT_TRUE(hover->IsWarning());
    SaveGrab(host.window.get(), QStringLiteral("style_page"));

    // From the keyboard alone: the sub-menu text's button opens its popup;
    // the figures follow the colour under the keys, and go back when the
    // popup is cancelled.
    auto* subText = host.Control<CColorPicker>(153);
    subText->setFocus();
    // Alt+Down opens the popup as Space does in the other tests.
    QTest::keyClick(subText, Qt::Key_Down, Qt::AltModifier);
    auto* popup = qobject_cast<CColorPopup*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Right); // the custom box: the starting colour
    QTest::keyClick(popup, Qt::Key_Right); // cell 0, black
    // The figure follows the highlighted colour before it is accepted: black on #428BCA is 0.289 /
    // 0.05, or 5.8, which clears the warning.
    EXPECT_EQ(sub->Text(), QStringLiteral("5.8:1"));
    EXPECT_FALSE(sub->IsWarning());
    SaveWithPopup(host.window.get(), popup, QStringLiteral("style_page_popup_open"));
    QTest::keyClick(popup, Qt::Key_Escape);
    // Cancelling must bring back the figure of the stored colour, not leave that of the last one
    // highlighted.
    EXPECT_EQ(sub->Text(), QStringLiteral("3.6:1"));

    // Accepting a colour changes the figures for good.
    PickWithKeys(subText, {Qt::Key_Left, Qt::Key_Left}); // the custom box, then cell 139, Sea Shell
    // Red is the lowest byte, so this is #FFF5EE.
    EXPECT_EQ(subText->GetColor(), 0x00EEF5FFu);
    EXPECT_EQ(sub->Text(), QStringLiteral("3.4:1"));
    EXPECT_TRUE(sub->IsWarning());
    EXPECT_TRUE(host.page->OnKillActive());
    EXPECT_EQ(host.page->Exchanged().m_clrSubText, 0x00EEF5FFu);
}

TEST(StylePage, TheBarsHoverColoursAndTheContrastOfTheHoverText)
{
    // A dark bar with the default hover text: the hovered item is #212121
    // on Midnight Blue, as the published page shows it.
    Settings given = DefaultSettings();
    // Midnight Blue, #191970, with red in the lowest byte.
    given.m_clrBackground = 0x00701919;
    // A colour unlike the bar's, so the two backgrounds can be told apart: #212121 gives about
    // 1.45 against this one and 1.1 against the bar.
    given.m_clrBackgroundHover = 0x00123456;
    // The figures below hold for this hover text alone, so a changed default stops the test here.
    ASSERT_EQ(given.m_clrTextHover, 0x00212121u);
    PageHost host(given);
    host.Show();
    auto* badge = host.page->findChild<CContrastBadge*>(QStringLiteral("contrastMainHover"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->parentWidget()->objectName(), host.Control(5055)->parentWidget()->objectName());
    EXPECT_EQ(static_cast<QGroupBox*>(badge->parentWidget())->title(), QStringLiteral("Main Menu"));
    EXPECT_EQ(host.Control<CColorPicker>(5055)->GetColor(), 0x00212121u);
    EXPECT_EQ(host.Control<CColorPicker>(5054)->GetColor(), 0x00123456u);
    EXPECT_EQ(badge->Text(), QStringLiteral("1.1:1"));
    EXPECT_TRUE(badge->IsWarning());

    // The hover background is not behind the hovered item on the page, so
    // it leaves the figure alone; the hover text changes it.
    PickWithKeys(host.Control<CColorPicker>(5054), {Qt::Key_Right, Qt::Key_Right}); // the custom box, then cell 0, Black
    // Measured against Black, #212121 would read 1.3:1, so the unchanged 1.1:1 shows that the
    // bar's background is still the one used.
    EXPECT_EQ(badge->Text(), QStringLiteral("1.1:1"));
    PickWithKeys(host.Control<CColorPicker>(5055), {Qt::Key_Left, Qt::Key_Left}); // cell 139, Sea Shell
    EXPECT_FALSE(badge->IsWarning());
    SaveGrab(host.window.get(), QStringLiteral("style_page_hover_colours"));

    EXPECT_TRUE(host.page->OnKillActive());
    Settings expected = given;
    expected.m_clrTextHover = 0x00EEF5FF;
    // Black is plain 0, distinct from 0xFF000000, which ExchangeCases uses for no colour.
    expected.m_clrBackgroundHover = 0x00000000;
    EXPECT_EQ(FromPage(*host.page), expected);
}

TEST(StylePage, ABackgroundsPopupLeavesTheContrastItChangesInSight)
{
    PageHost host(DefaultSettings());
    host.Show();
    const QRect screen = host.window->screen()->geometry();
    // A popup's geometry is in screen coordinates and a child's is relative to its parent, so
    // children are mapped before the two are compared.
    auto globalRect = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint()), w->size()); };
    // Each background with the figures that depend on it. The main background stands behind both
    // the normal and the hover text, so two badges have to stay uncovered.
    const std::pair<int, std::vector<const char*>> cases[] = {
        {155, {"contrastMain", "contrastMainHover"}},
        {159, {"contrastSub"}},
        {160, {"contrastSubHover"}},
    };
    for (const auto& [id, badges] : cases) {
        SCOPED_TRACE(id);
        auto* picker = host.Control<CColorPicker>(id);
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Space);
        auto* popup = qobject_cast<CColorPopup*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        for (const char* name : badges) {
            auto* badge = host.page->findChild<CContrastBadge*>(QLatin1String(name));
            ASSERT_NE(badge, nullptr);
            EXPECT_FALSE(popup->geometry().intersects(globalRect(badge))) << name;
        }
        EXPECT_TRUE(screen.contains(popup->geometry()));
        // QRect's bottom is top + height - 1: a 24 pixel button at 100 ends at 123, and a popup
        // directly under it starts at 124.
        EXPECT_GE(popup->geometry().top(), globalRect(picker).bottom()) << "still below its button";
        if (id == 155)
            SaveWithPopup(host.window.get(), popup, QStringLiteral("style_page_background_popup"));
        // Closes the popup so that the next case finds its own one as the active popup.
        QTest::keyClick(popup, Qt::Key_Escape);
    }
}

// What the sheet builds undo and the live preview on: the value the page
// shows, announced when the designer changes it and only then.
TEST(StylePage, StyleChangedFollowsTheDesignersChangesAndSetStyleShowsAValue)
{
    const Settings defaults = DefaultSettings();
    PageHost host(defaults);
    // Listens before the page is shown, so that a signal sent while the controls are being filled
    // would be counted.
    QSignalSpy changed(host.page, &CStylePage::styleChanged);
    host.Show();
    EXPECT_EQ(changed.count(), 0) << "showing the value is no change";
    EXPECT_EQ(host.page->Style(), defaults);

    struct Step {
        const char* what;
        std::function<void()> act;
        std::function<void(Settings&)> shown; // changes to the value shown before
        int announced;                        // styleChanged signals the step emits
    };
    // Carries over from step to step: each one changes the value its predecessor left, so the
    // order of the steps matters.
    Settings expected = defaults;
    auto type = [&](int id, const char* text) {
        auto* edit = host.Control<QLineEdit>(id);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    };
    // Opens with the mouse, unlike the other tests, and expects the last key in `keys` to close
    // the popup.
    auto popupKeys = [&](int id, std::initializer_list<Qt::Key> keys) {
        QTest::mouseClick(host.Control(id), Qt::LeftButton);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        for (Qt::Key key : keys)
            QTest::keyClick(popup, key);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    };
    // Typing "30" passes through 3, hence two signals. In "3x" the 3 counts, then the text is no
    // integer and the value falls back to 10, the padding last exchanged and not the 30 typed
    // before: two again. Putting "10" over "3x" leaves the value at 10, so nothing is announced.
    const Step steps[] = {
        {"a padding typed, one change per keystroke that changes the value", [&] { type(721, "30"); },
         [](Settings& s) { s.m_rcPadding.top = 30; }, 2},
        {"text that is no integer shows the value held before", [&] { type(721, "3x"); },
         [](Settings& s) { s.m_rcPadding.top = 10; }, 2},
        {"the number held, typed over that text", [&] { host.Control<QLineEdit>(721)->setText(QStringLiteral("10")); },
         nullptr, 0},
        {"a check box", [&] { QTest::mouseClick(host.Control(5047), Qt::LeftButton); }, [](Settings& s) { s.m_bBold = 1; }, 1},
        {"a font size", [&] {
             host.Control(5042)->setFocus();
             QTest::keyClick(host.Control(5042), Qt::Key_End);
         },
         [](Settings& s) { s.m_nFontSize = 72; }, 1},
        {"a list", [&] { host.Control<QComboBox>(158)->setCurrentIndex(1); }, [](Settings& s) { s.m_nEvent = 1; }, 1},
        {"colours passed over in a popup that is cancelled", [&] { popupKeys(155, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape}); },
         nullptr, 0},
        {"a colour chosen in the popup", [&] { popupKeys(155, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}); },
         [&](Settings& s) { s.m_clrBackground = host.Control<CColorPicker>(155)->GetColor(); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        changed.clear();
        step.act();
        if (step.shown)
            step.shown(expected);
        EXPECT_EQ(host.page->Style(), expected);
        EXPECT_EQ(changed.count(), step.announced);
    }
    // The colour step takes its expected value from the picker itself and would also hold if
    // nothing had been chosen; this rules that out.
    EXPECT_NE(expected.m_clrBackground, defaults.m_clrBackground) << "the popup chose a colour";
    EXPECT_EQ(host.page->Exchanged().m_rcPadding.top, defaults.m_rcPadding.top) << "the exchange has not run";

    // SetStyle on a created page shows the value at once and announces nothing.
    Settings other = defaults;
    other.m_rcPadding.top = 17;
    other.m_bSubItalic = 1;
    other.m_nSubFontSize = 14;
    other.m_nTextAlign = 2;
    other.m_clrSubText = 0x00123456;
    changed.clear();
    host.page->SetStyle(other);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(host.page->Style(), other);
    // Unlike a change made in the controls, SetStyle writes the stored members at once, with no
    // exchange in between.
    EXPECT_EQ(host.page->Exchanged(), other);
    EXPECT_EQ(host.Control<QLineEdit>(721)->text(), QStringLiteral("17"));
    EXPECT_EQ(host.Control<QComboBox>(5046)->currentText(), QStringLiteral("14"));
    EXPECT_EQ(host.Control<QComboBox>(5045)->currentIndex(), 2);
    EXPECT_TRUE(host.Control<QCheckBox>(5051)->isChecked());
    EXPECT_EQ(host.Control<CColorPicker>(153)->GetColor(), 0x00123456u);
    // The designer's next change is measured from the value set.
    host.Control<QLineEdit>(721)->setText(QStringLiteral("18"));
    EXPECT_EQ(changed.count(), 1);
    host.Control<QLineEdit>(721)->setText(QStringLiteral("17"));
    // Going back to 17 is a change from 18 and is announced, although it restores the value that
    // SetStyle gave.
    EXPECT_EQ(changed.count(), 2);
}
