// The colour popup driven with the mouse and the keys: which item is hot
// and chosen, and the exact messages it sends before it goes away.
#include "tests/style/picker_fixture.h"

#include "platform/qt/color_qt.h"
#include "style/named_colors.h"
#include "support/widget_test.h"

#include <QColorDialog>
#include <QScreen>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

using namespace halyard::test;

using halyard::platform::ToQColor;

namespace {

constexpr COLORREF kWhiteSmoke = 0x00F5F5F5;
constexpr COLORREF kStart = RGB(10, 200, 30); // in no cell
constexpr COLORREF kPicked = RGB(1, 2, 3);    // what the colour dialog returns

// Expected messages take their colours from the table by cell number, so a case names the cell it
// means instead of repeating a colour value.
COLORREF Cell(int i)
{
    return kNamedColors[i].clr;
}

QPoint CellCentre(const CColorPopup& popup, int i)
{
    return popup.Layout().CellRect(i).center();
}

// The box is hit a margin lower than it is drawn; its centre lies in both areas, so it can be used
// for moves and releases alike.
QPoint CustomBoxCentre(const CColorPopup& popup)
{
    return popup.Layout().customBox.center();
}

void Move(CColorPopup* popup, QPoint at)
{
    QTest::mouseMove(popup, at);
}

void Key(CColorPopup* popup, Qt::Key key)
{
    QTest::keyClick(popup, key);
}

// Moves the hot item to cell i by the pointer.
void Hover(CColorPopup* popup, int i)
{
    Move(popup, CellCentre(*popup, i));
}

// The colour dialog's part of a case: what happens while it is open.
using DialogStep = std::function<void(QColorDialog*, const QSignalSpy&)>;

// The colour has to be set before accept(), which ends the dialog with whatever is current.
// kPicked differs from the starting colours used here, so seeing it in a message shows that it
// came from the dialog.
void AcceptDialog(QColorDialog* dialog, const QSignalSpy&)
{
    dialog->setCurrentColor(ToQColor(kPicked));
    dialog->accept();
}

void CancelDialog(QColorDialog* dialog, const QSignalSpy&)
{
    dialog->reject();
}

} // namespace

TEST(ColorPopup, ChosenItemFromTheStartingColour)
{
    struct Case {
        COLORREF start;
        int chosen;
    };
    // A COLORREF keeps red in the lowest byte and blue in the third, so adding 0x010000 turns
    // F5F5F5 into F6F5F5 and the exact match with cell 112 is lost. Cells 40 and 54 differ by one
    // step in red and in blue, which lets each be found by its own value.
    const Case cases[] = {
        {kWhiteSmoke, 112},             // the first cell of row 8
        {kWhiteSmoke + 0x010000, kCustomBox}, // its blue one higher is in no cell
        {0x00FF00FF, 54},               // magenta, not "Fuchsia" at 40
        {0x00FE00FE, 40},
        {0xFF000000, kCustomBox},
    };
    for (const Case& c : cases) {
        PickerHost host(c.start);
        CColorPopup* popup = host.Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ChosenItem(), c.chosen) << std::hex << c.start;
        EXPECT_EQ(popup->HotItem(), kNoItem);
        Key(popup, Qt::Key_Escape);
    }
}

// Each case opens a popup from a fresh button, drives it with act and compares the full list of
// messages. The loop below also checks the state that must hold after any ending: popup gone,
// button inactive, and the button's colour equal to that of the last message.
TEST(ColorPopup, EndsAndTheirMessages)
{
    struct Case {
        const char* what;
        COLORREF start;
        std::function<void(CColorPopup*)> act;
        // Left null by the cases that never open the dialog; the loop then installs no ModalStep
        // and skips the checks on it.
        DialogStep dialog; // when the colour dialog opens
        int hot;           // the hot item just before the end
        Messages sent;
    };
    const Case cases[] = {
        {"Enter with no hot item accepts the starting colour", kStart,
         [](CColorPopup* p) { Key(p, Qt::Key_Return); }, nullptr, kNoItem,
         {{PKM_ACCEPTED, kStart}}},
        {"Space accepts the hot cell", kStart,
         [](CColorPopup* p) { Hover(p, 5); Key(p, Qt::Key_Space); }, nullptr, 5,
         {{PKM_CHANGED, Cell(5)}, {PKM_ACCEPTED, Cell(5)}}},
        {"Escape restores the starting colour", kStart,
         [](CColorPopup* p) { Hover(p, 5); Key(p, Qt::Key_Escape); }, nullptr, 5,
         {{PKM_CHANGED, Cell(5)}, {PKM_CANCELLED, kStart}}},
        {"Right from the end of row 0 goes to row 1", kStart,
         [](CColorPopup* p) { Hover(p, 13); Key(p, Qt::Key_Right); Key(p, Qt::Key_Return); }, nullptr, 14,
         {{PKM_CHANGED, Cell(13)}, {PKM_CHANGED, Cell(14)}, {PKM_ACCEPTED, Cell(14)}}},
        {"Right from cell 139 to the custom box, then to cell 0", kStart,
         [](CColorPopup* p) { Hover(p, 139); Key(p, Qt::Key_Right); Key(p, Qt::Key_Right); Key(p, Qt::Key_Return); }, nullptr, 0,
         {{PKM_CHANGED, Cell(139)}, {PKM_CHANGED, kStart}, {PKM_CHANGED, Cell(0)}, {PKM_ACCEPTED, Cell(0)}}},
        {"Up from row 0 to the custom box, then to cell 139", kStart,
         [](CColorPopup* p) { Hover(p, 6); Key(p, Qt::Key_Up); Key(p, Qt::Key_Up); Key(p, Qt::Key_Return); }, nullptr, 139,
         {{PKM_CHANGED, Cell(6)}, {PKM_CHANGED, kStart}, {PKM_CHANGED, Cell(139)}, {PKM_ACCEPTED, Cell(139)}}},
        {"Left from cell 0 and Down from the bottom row reach the custom box", kStart,
         [](CColorPopup* p) { Hover(p, 0); Key(p, Qt::Key_Left); Hover(p, 131); Key(p, Qt::Key_Down); Key(p, Qt::Key_Escape); }, nullptr, kCustomBox,
         {{PKM_CHANGED, Cell(0)}, {PKM_CHANGED, kStart}, {PKM_CHANGED, Cell(131)}, {PKM_CHANGED, kStart}, {PKM_CANCELLED, kStart}}},
        {"moving within one cell reports it once", kStart,
         [](CColorPopup* p) {
             const QRect cell = p->Layout().CellRect(20);
             // Two points near opposite corners of the same cell. With a margin of 2, cell 20
             // covers (110, 20) to (127, 37), so the moves go to (113, 23) and (124, 34), and the
             // second must not send another PKM_CHANGED.
             Move(p, cell.topLeft() + QPoint(3, 3));
             Move(p, cell.bottomRight() - QPoint(3, 3));
             Key(p, Qt::Key_Escape);
         }, nullptr, 20,
         {{PKM_CHANGED, Cell(20)}, {PKM_CANCELLED, kStart}}},
        {"release inside, on the margin, accepts the last colour hovered", kStart,
         [](CColorPopup* p) {
             Hover(p, 27);
             // Cell 27 is the last of row 1 (14 + 13), so going straight right from it reaches the
             // margin without crossing another cell. No item lies there, yet 27 stays hot and its
             // colour is what the release accepts.
             const QPoint margin(p->width() - 1, CellCentre(*p, 27).y());
             Move(p, margin);
             QTest::mouseRelease(p, Qt::LeftButton, {}, margin);
         }, nullptr, 27,
         {{PKM_CHANGED, Cell(27)}, {PKM_ACCEPTED, Cell(27)}}},
        {"release outside cancels", kStart,
         [](CColorPopup* p) {
             Hover(p, 27);
             // Leaving the window does not clear the hot item either: 27 is still hot at the end,
             // but a release out here cancels instead of accepting it.
             const QPoint outside(p->width() + 30, 10);
             Move(p, outside);
             QTest::mouseRelease(p, Qt::LeftButton, {}, outside);
         }, nullptr, 27,
         {{PKM_CHANGED, Cell(27)}, {PKM_CANCELLED, kStart}}},
        {"a press neither ends nor chooses", kStart,
         [](CColorPopup* p) {
             Hover(p, 3);
             // One press outside and one on the hot cell. Neither may add a message, so the list
             // holds just the hover and the Escape that finally closes the popup.
             QTest::mousePress(p, Qt::LeftButton, {}, QPoint(p->width() + 30, 10));
             QTest::mousePress(p, Qt::LeftButton, {}, CellCentre(*p, 3));
             Key(p, Qt::Key_Escape);
         }, nullptr, 3,
         {{PKM_CHANGED, Cell(3)}, {PKM_CANCELLED, kStart}}},
        {"deactivating the application cancels", kStart,
         [](CColorPopup* p) { Hover(p, 9); DeactivateApplication(); }, nullptr, 9,
         {{PKM_CHANGED, Cell(9)}, {PKM_CANCELLED, kStart}}},
        {"More Colors... accepted reports the dialog's colour", kWhiteSmoke,
         [](CColorPopup* p) { Move(p, CustomBoxCentre(*p)); Key(p, Qt::Key_Return); }, AcceptDialog, kCustomBox,
         {{PKM_CHANGED, kWhiteSmoke}, {PKM_ACCEPTED, kPicked}}},
        {"More Colors... cancelled reports the starting colour", kWhiteSmoke,
         [](CColorPopup* p) { Hover(p, 8); Move(p, CustomBoxCentre(*p)); Key(p, Qt::Key_Return); }, CancelDialog, kCustomBox,
         {{PKM_CHANGED, Cell(8)}, {PKM_CHANGED, kWhiteSmoke}, {PKM_CANCELLED, kWhiteSmoke}}},
        {"More Colors... by the mouse", kStart,
         [](CColorPopup* p) {
             Move(p, CustomBoxCentre(*p));
             QTest::mouseRelease(p, Qt::LeftButton, {}, CustomBoxCentre(*p));
         }, AcceptDialog, kCustomBox,
         {{PKM_CHANGED, kStart}, {PKM_ACCEPTED, kPicked}}},
        {"deactivation while the dialog is open: cancelled at once, then the dialog's colour", kStart,
         [](CColorPopup* p) { Key(p, Qt::Key_Up); Key(p, Qt::Key_Return); },
         [](QColorDialog* dialog, const QSignalSpy& spy) {
             // The cancellation has to arrive while the dialog is still open, hence the check on
             // the last message here and not after the dialog has ended.
             DeactivateApplication();
             EXPECT_EQ(Collect(spy).back(), (PickerMessage{PKM_CANCELLED, kStart}));
             DeactivateApplication(); // told once only
             // The dialog's result is still reported after the early cancellation, so this case
             // has two ending messages and the button finishes with kPicked.
             AcceptDialog(dialog, spy);
         }, kCustomBox,
         {{PKM_CHANGED, kStart}, {PKM_CANCELLED, kStart}, {PKM_ACCEPTED, kPicked}}},
        {"deactivation while the dialog is open, then the dialog cancelled", kStart,
         [](CColorPopup* p) { Key(p, Qt::Key_Up); Key(p, Qt::Key_Return); },
         [](QColorDialog* dialog, const QSignalSpy& spy) {
             DeactivateApplication();
             // Two cancellations are expected in this case: one from the deactivation, and one
             // from the dialog being rejected.
             CancelDialog(dialog, spy);
         }, kCustomBox,
         {{PKM_CHANGED, kStart}, {PKM_CANCELLED, kStart}, {PKM_CANCELLED, kStart}}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PickerHost host(c.start);
        CColorPopup* popup = host.Open();
        ASSERT_NE(popup, nullptr);
        // The popup deletes itself when it ends, so after act the raw pointer may dangle. QPointer
        // turns null by itself and is the one to ask from then on.
        QPointer<CColorPopup> alive(popup);
        // The pointer starts away from the grid: a move to where the last
        // case left it would not be reported.
        Move(popup, QPoint(-40, -40));
        // Created after the popup has opened and the pointer has been moved away, so the list
        // starts with what the case itself causes.
        QSignalSpy spy(popup, &CColorPopup::PopupMessage);
        int hotAtEnd = -99;
        // The hot item must be read while the ending message is being sent, since the popup is
        // gone afterwards. -99 means nothing is recorded yet, so when a case has two endings the
        // first one counts.
        QObject::connect(popup, &CColorPopup::PopupMessage, popup, [&](UINT message) {
            if (message != PKM_CHANGED && hotAtEnd == -99)
                hotAtEnd = alive->HotItem();
        });

        std::unique_ptr<ModalStep> step;
        bool popupAliveInDialog = false;
        if (c.dialog) {
            // Installed before act runs, because act does not return until the dialog it opened
            // has finished; whatever is done to the dialog has to happen from inside.
            step = std::make_unique<ModalStep>(QString::fromLatin1(CColorPopup::kColorDialogName), [&](QWidget* widget) {
                auto* dialog = qobject_cast<QColorDialog*>(widget);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->currentColor(), ToQColor(c.start));
                // Sampled before the case's own step acts on the dialog. If the cast above fails,
                // the ASSERT leaves just this lambda, the flag stays false and the check after act
                // reports it.
                popupAliveInDialog = alive != nullptr && alive->IsDialogOpen();
                c.dialog(dialog, spy);
            });
        }
        c.act(popup);
        if (step) {
            EXPECT_TRUE(step->Ran());
            EXPECT_TRUE(popupAliveInDialog);
        }

        EXPECT_EQ(Collect(spy), c.sent);
        EXPECT_EQ(hotAtEnd, c.hot);
        // Has to come before the check on alive, as the popup's deletion may still be pending when
        // act returns.
        DeleteLeftovers();
        EXPECT_EQ(alive, nullptr) << "the popup deletes itself";
        EXPECT_FALSE(host.picker->IsActive());
        // The last message decides the button's colour: a cancelled case ends with its starting
        // colour, and one that was cancelled and then accepted through the dialog ends with
        // kPicked.
        EXPECT_EQ(host.picker->GetColor(), c.sent.back().clr);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

TEST(ColorPopup, ButtonGoneWhileTheDialogRuns)
{
    // The page closes while the colour dialog is open: nothing is sent to
    // the button that is gone, and nothing is deleted twice.
    auto host = std::make_unique<PickerHost>(kStart);
    CColorPopup* popup = host->Open();
    ASSERT_NE(popup, nullptr);
    QPointer<CColorPopup> alive(popup);
    ModalStep step(QString::fromLatin1(CColorPopup::kColorDialogName), [&](QWidget* dialog) {
        // Destroys the host from within the dialog's own event loop. The popup must be gone at
        // once, without waiting for DeleteLeftovers.
        host.reset();
        EXPECT_EQ(alive, nullptr);
        // The dialog may have been destroyed along with the popup, so its address is just
        // compared, not followed, until it proves to be the active modal widget. Rejecting it then
        // lets the event loop end.
        if (QApplication::activeModalWidget() == dialog)
            static_cast<QDialog*>(dialog)->reject();
    });
    Key(popup, Qt::Key_Up);
    // Up with no hot item goes to the custom box, so Enter opens the dialog. By the time this
    // returns the popup has been deleted, and popup must not be used again.
    Key(popup, Qt::Key_Return);
    EXPECT_TRUE(step.Ran());
    DeleteLeftovers();
    EXPECT_EQ(alive, nullptr);
}

TEST(ColorPopup, PlacedBelowTheButtonAndKeptOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    {
        PickerHost host(kStart, QPoint(100, 100));
        CColorPopup* popup = host.Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->geometry().topLeft(), host.picker->mapToGlobal(QPoint(0, host.picker->height())));
        EXPECT_EQ(popup->size(), popup->Layout().window);
        Key(popup, Qt::Key_Escape);
    }
    {
        // Near the bottom right corner: above the button, moved left.
        PickerHost host(kStart, QPoint(screen.right() - 150, screen.bottom() - 50));
        CColorPopup* popup = host.Open();
        ASSERT_NE(popup, nullptr);
        const QPoint button = host.picker->mapToGlobal(QPoint(0, 0));
        // QRect::bottom() is the last row inside the rectangle, so a popup resting on a button at
        // y = 500 has its bottom at 499: the two touch without overlapping.
        EXPECT_EQ(popup->geometry().bottom(), button.y() - 1);
        EXPECT_EQ(popup->geometry().right(), screen.right());
        Key(popup, Qt::Key_Escape);
    }
}

TEST(ColorPopup, CellNamesAsTooltips)
{
    PickerHost host(kStart);
    CColorPopup* popup = host.Open();
    ASSERT_NE(popup, nullptr);
    // Cells 40 and 54 have nearly the same colour but different names, so a tip looked up by a
    // rough colour match would show up here.
    for (int cell : {0, 40, 54, 112, 139}) {
        const QPoint at = CellCentre(*popup, cell);
        QHelpEvent help(QEvent::ToolTip, at, popup->mapToGlobal(at));
        // sendEvent delivers the event before it returns, so the tip's text can be read on the
        // next line without waiting.
        QCoreApplication::sendEvent(popup, &help);
        EXPECT_EQ(QToolTip::text(), QString::fromUtf16(kNamedColors[cell].name));
    }
    QToolTip::hideText();
    Key(popup, Qt::Key_Escape);
}

TEST(ColorPopup, Picture)
{
    PickerHost host(kWhiteSmoke);
    CColorPopup* popup = host.Open();
    ASSERT_NE(popup, nullptr);
    Hover(popup, 30);
    const ColorGridLayout& layout = popup->Layout();
    const int m = layout.margin;
    const QRgb fill = qRgb(252, 241, 194);
    const QRgb frame = qRgb(242, 149, 54);
    const QRgb window = popup->palette().color(QPalette::Base).rgb();
    const QRgb shadow = popup->palette().color(QPalette::Dark).rgb();
    // QColor::rgb() has full alpha, so the pixel's alpha byte is set as well before the two are
    // compared.
    auto pixel = [](const QImage& image, QPoint p) { return image.pixel(p) | 0xFF000000u; };

    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(dpr);
        const QImage image = popup->Render(dpr);
        SaveImage(image, QStringLiteral("color_popup_at_%1x").arg(dpr));
        // With a margin of 2 and a caption no wider than the grid, the window is 14 * 18 + 4 = 256
        // wide, which gives 384 device pixels at 1.5.
        EXPECT_EQ(image.size(), QSize(qRound(layout.window.width() * dpr), qRound(layout.window.height() * dpr)));
        const DevicePixels dp{dpr};
        const int line = dp.Line();
        EXPECT_EQ(pixel(image, {0, image.height() / 2}), shadow);
        EXPECT_EQ(pixel(image, {line, image.height() / 2}), window);
        // The hot cell (30) and the chosen one (112): highlighted, framed;
        // a plain cell: window colour around its swatch.
        for (int cell : {30, 112, 5}) {
            const QRect rect = dp(layout.CellRect(cell));
            const bool lit = cell != 5;
            EXPECT_EQ(pixel(image, rect.topLeft()), lit ? frame : window) << cell;
            EXPECT_EQ(pixel(image, rect.topLeft() + QPoint(line, line)), lit ? fill : window) << cell;
            // The swatch lies a margin and one more pixel inside its cell on every side: with a
            // margin of 2, an 18-pixel cell leaves 18 - 2 * 3 = 12.
            const QRect swatch = dp(layout.CellRect(cell).adjusted(m + 1, m + 1, -m - 1, -m - 1));
            EXPECT_EQ(pixel(image, swatch.topLeft()), shadow) << cell;
            EXPECT_EQ(pixel(image, swatch.center()), ToQColor(Cell(cell)).rgb()) << cell;
            EXPECT_EQ(pixel(image, swatch.topLeft() + QPoint(line, line)), ToQColor(Cell(cell)).rgb()) << cell;
            // The pixel just left of the swatch must be pure background. Together with the outline
            // and colour checks above, this catches edges that blur across device pixels at a
            // density of 1.5.
            EXPECT_EQ(pixel(image, swatch.topLeft() - QPoint(1, 0)), lit ? fill : window) << cell;
        }
    }
    SaveGrab(popup, QStringLiteral("color_popup_open"));
    Key(popup, Qt::Key_Escape);
}
