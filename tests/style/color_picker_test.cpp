// The colour button: its size, its picture and what it tells its parent.
#include "tests/style/picker_fixture.h"

#include "platform/qt/color_qt.h"
#include "support/widget_test.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

using namespace halyard::test;

using halyard::platform::ToQColor;

namespace {

constexpr COLORREF kGreen = RGB(10, 200, 30);

QRgb Face(const CColorPicker& picker)
{
    return picker.palette().color(QPalette::Button).rgb();
}

// Pixels and colours are compared as 8-bit RGB: palette colours may carry
// finer values than an image holds.
QRgb At(const QImage& image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000u;
}

// Every pixel of a row of the image between x0 and x1 has one of `colours`.
bool OnlyColours(const QImage& image, int y, int x0, int x1, std::initializer_list<QRgb> colours)
{
    for (int x = x0; x < x1; ++x) {
        if (std::find(colours.begin(), colours.end(), image.pixel(x, y) | 0xFF000000u) == colours.end())
            return false;
    }
    return true;
}

bool HasOtherThan(const QImage& image, const QRect& rect, QRgb colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) != colour)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(ColorPicker, SizeRule)
{
    struct Case {
        int edge;
        int cxThumb;
        int cyThumb;
        PickerSize size;
    };
    const Case cases[] = {
        {2, 17, 17, {17, 21, 38}}, // the classic desktop's metrics
        {1, 14, 19, {19, 21, 40}},
        {4, 10, 12, {20, 28, 48}}, // wide edges: 5 x edge
    };
    for (const Case& c : cases) {
        const PickerSize size = PickerSizeRule(c.edge, c.edge, c.cxThumb, c.cyThumb);
        EXPECT_EQ(size.arrow, c.size.arrow);
        EXPECT_EQ(size.height, c.size.height);
        EXPECT_EQ(size.minWidth, c.size.minWidth);
    }

    // The button keeps to the rule whatever it is given: the template's
    // 14 units of height are replaced, the width is never below the rule.
    // It is made here from its class description, as a template can.
    QWidget parent;
    QObject* made = CColorPicker::staticMetaObject.newInstance(Q_ARG(QWidget*, &parent));
    auto* picker = qobject_cast<CColorPicker*>(made);
    ASSERT_NE(picker, nullptr);
    EXPECT_STREQ(picker->metaObject()->className(), "CColorPicker");
    const PickerSize rule = picker->SizeRule();
    const int edge = picker->EdgeSize();
    picker->resize(10, 100);
    EXPECT_EQ(picker->size(), QSize(rule.minWidth, rule.height));
    picker->resize(135, 23);
    EXPECT_EQ(picker->size(), QSize(135, rule.height));
    EXPECT_EQ(picker->ArrowRect(), QRect(135 - rule.arrow - edge, edge, rule.arrow, rule.height - 2 * edge));
    // As tall as a drop-down list of the same style.
    EXPECT_GE(rule.height, picker->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * edge);
}

TEST(ColorPicker, DrawsFrameSwatchAndArrow)
{
    PickerHost host(kGreen);
    CColorPicker& picker = *host.picker;
    picker.clearFocus();
    const int w = picker.width();
    const int h = picker.height();
    const QRect arrow = picker.ArrowRect();
    const QImage normal = picker.Render(1.0);
    ASSERT_EQ(normal.size(), QSize(w, h));

    const QRgb shadow = picker.palette().color(QPalette::Dark).rgb();
    EXPECT_EQ(At(normal, 0, 0), shadow);
    EXPECT_EQ(At(normal, w - 1, h / 2), shadow);
    EXPECT_EQ(At(normal, w / 3, h - 1), shadow);
    // The swatch: 3 pixels in, one pixel lower at the bottom, left of the arrow.
    const QRgb green = ToQColor(kGreen).rgb();
    EXPECT_EQ(At(normal, 3, 3), green);
    EXPECT_EQ(At(normal, 2, 3), Face(picker));
    EXPECT_EQ(At(normal, 3, 2), Face(picker));
    EXPECT_EQ(At(normal, 3, h - 3), green);
    EXPECT_EQ(At(normal, 3, h - 2), Face(picker));
    EXPECT_EQ(At(normal, w - 4 - arrow.width(), h / 2), green);
    EXPECT_EQ(At(normal, w - 3 - arrow.width(), h / 2), Face(picker));
    // Something is drawn in the arrow's square.
    EXPECT_TRUE(HasOtherThan(normal, arrow, Face(picker)));
    SaveGrab(&picker, QStringLiteral("color_picker_normal"));

    // No colour and a disabled button show the button face in the swatch;
    // the value itself stays.
    picker.SetColor(0xFF000000);
    EXPECT_EQ(At(picker.Render(1.0), w / 3, h / 2), Face(picker));
    EXPECT_EQ(picker.GetColor(), 0xFF000000u);
    picker.SetColor(kGreen);
    picker.setEnabled(false);
    const QImage disabled = picker.Render(1.0);
    EXPECT_EQ(At(disabled, w / 3, h / 2), Face(picker));
    // With themes the arrow keeps its look when the button is disabled.
    EXPECT_EQ(disabled.copy(arrow), normal.copy(arrow));
    SaveGrab(&picker, QStringLiteral("color_picker_disabled"));
    picker.setEnabled(true);

    // While its popup is open the button is drawn pressed.
    CColorPopup* popup = host.Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(picker.IsActive());
    const QImage pressed = picker.Render(1.0);
    EXPECT_NE(pressed.copy(arrow), normal.copy(arrow));
    EXPECT_EQ(At(pressed, w / 3, h / 2), green);
    SaveGrab(&picker, QStringLiteral("color_picker_pressed"));
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(picker.IsActive());
    picker.clearFocus(); // the popup gives the focus back
    EXPECT_EQ(picker.Render(1.0), normal);
}

TEST(ColorPicker, ClassicArrowWithoutThemes)
{
    const QString previous = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    {
        PickerHost host(kGreen);
        CColorPicker& picker = *host.picker;
        const QRect arrow = picker.ArrowRect();
        const QImage normal = picker.Render(1.0);
        picker.setDown(true);
        const QImage pushed = picker.Render(1.0);
        picker.setDown(false);
        picker.setEnabled(false);
        const QImage inactive = picker.Render(1.0);
        // Pushed and inactive arrows each look different from the normal one.
        EXPECT_NE(pushed.copy(arrow), normal.copy(arrow));
        EXPECT_NE(inactive.copy(arrow), normal.copy(arrow));
        SaveGrab(&picker, QStringLiteral("color_picker_classic_disabled"));
    }
    QApplication::setStyle(QStyleFactory::create(previous));
}

TEST(ColorPicker, FocusIsAFrameAroundTheSwatchThatKeepsItsColour)
{
    // Light greys are where a tinted focus look shows most.
    for (COLORREF clr : {RGB(211, 211, 211), RGB(255, 255, 255), RGB(0, 0, 0), kGreen}) {
        SCOPED_TRACE(clr);
        PickerHost host(clr);
        CColorPicker& picker = *host.picker;
        picker.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(picker.hasFocus());
        const QRgb highlight = picker.palette().color(QPalette::Highlight).rgb() | 0xFF000000u;
        const QRgb face = Face(picker);
        const QRgb colour = ToQColor(clr).rgb();
        for (qreal dpr : {1.0, 2.0}) {
            SCOPED_TRACE(dpr);
            const QImage image = picker.Render(dpr);
            const DevicePixels dp{dpr};
            // The swatch ends left of the arrow (exclusive edges).
            const int end = dp(picker.width() - 3 - picker.ArrowRect().width());
            // Every pixel of the swatch has the colour itself.
            const QRect swatch(dp(3), dp(3), end - dp(3), dp(picker.height() - 2) - dp(3));
            EXPECT_FALSE(HasOtherThan(image, swatch, colour));
            // The frame lies in the gap around it.
            const int y = image.height() / 2;
            EXPECT_EQ(At(image, dp(2), y), highlight);
            EXPECT_EQ(At(image, end, y), highlight);
            EXPECT_EQ(At(image, image.width() / 3, dp(2)), highlight);
            EXPECT_EQ(At(image, image.width() / 3, dp(picker.height() - 2)), highlight);
            if (dpr == 1.0)
                SaveImage(image, QStringLiteral("color_picker_focused_%1").arg(clr, 6, 16, QLatin1Char('0')));
        }
        picker.clearFocus();
        EXPECT_EQ(At(picker.Render(1.0), 2, picker.height() / 2), face) << "no frame without the focus";
    }
}

TEST(ColorPicker, CrispAtFractionalAndDoubleDensity)
{
    PickerHost host(kGreen);
    CColorPicker& picker = *host.picker;
    picker.clearFocus();
    const QRgb face = Face(picker);
    const QRgb shadow = picker.palette().color(QPalette::Dark).rgb();
    const QRgb green = ToQColor(kGreen).rgb();
    struct Case {
        qreal dpr;
        int line;  // the frame in device pixels
        int inset; // the swatch's left edge
    };
    for (const Case& c : {Case{1.5, 1, 5}, Case{2.0, 2, 6}}) {
        SCOPED_TRACE(c.dpr);
        const QImage image = picker.Render(c.dpr);
        SaveImage(image, QStringLiteral("color_picker_at_%1x").arg(c.dpr));
        EXPECT_EQ(image.devicePixelRatio(), c.dpr);
        EXPECT_EQ(image.width(), qRound(picker.width() * c.dpr));
        EXPECT_EQ(image.height(), qRound(picker.height() * c.dpr));
        const int y = image.height() / 2;
        EXPECT_EQ(At(image, c.line - 1, y), shadow);
        EXPECT_EQ(At(image, c.line, y), face);
        EXPECT_EQ(At(image, c.inset - 1, y), face);
        EXPECT_EQ(At(image, c.inset, y), green);
        // From the frame to past the swatch, nothing but whole colours.
        EXPECT_TRUE(OnlyColours(image, y, 0, image.width() / 2, {shadow, face, green}));
    }
}

TEST(ColorPicker, MessageNumbers)
{
    // A parent tells the notifications apart by these numbers.
    const std::pair<UINT, UINT> numbers[] = {
        {PKM_CHANGED, 0x07E9}, {PKM_OPENED, 0x07EA}, {PKM_CLOSED, 0x07EB}, {PKM_ACCEPTED, 0x07EC}, {PKM_CANCELLED, 0x07ED},
    };
    for (const auto& [message, number] : numbers)
        EXPECT_EQ(message, number);
}

TEST(ColorPicker, MessagesToTheParent)
{
    const COLORREF black = 0x000000;
    const COLORREF red = RGB(255, 0, 0);
    struct Case {
        const char* what;
        COLORREF start;
        std::vector<int> keys;
        COLORREF end;
        Messages sent;
    };
    const Case cases[] = {
        {"a new colour", kGreen, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, black,
         {{PKM_OPENED, kGreen}, {PKM_CHANGED, kGreen}, {PKM_CHANGED, black},
          {PKM_CLOSED, black}, {PKM_ACCEPTED, black}, {PKM_CHANGED, black}}},
        {"the colour it already had", black, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, black,
         {{PKM_OPENED, black}, {PKM_CHANGED, black}, {PKM_CHANGED, black},
          {PKM_CLOSED, black}, {PKM_ACCEPTED, black}}},
        {"cancelled after moving over black", kGreen, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Escape}, kGreen,
         {{PKM_OPENED, kGreen}, {PKM_CHANGED, kGreen}, {PKM_CHANGED, black},
          {PKM_CLOSED, kGreen}, {PKM_CANCELLED, kGreen}}},
        {"accepted with no hot item", red, {Qt::Key_Return}, red,
         {{PKM_OPENED, red}, {PKM_CLOSED, red}, {PKM_ACCEPTED, red}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PickerHost host(c.start);
        CColorPopup* popup = host.Open();
        ASSERT_NE(popup, nullptr);
        // Right from nothing goes to the custom box (reporting the starting
        // colour), then to cell 0, black.
        for (int key : c.keys)
            QTest::keyClick(popup, static_cast<Qt::Key>(key));
        EXPECT_EQ(host.picker->GetColor(), c.end);
        EXPECT_EQ(host.Sent(), c.sent);
    }
}

TEST(ColorPicker, KeyboardOpensThePopup)
{
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Space, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::AltModifier},
                                         std::pair{Qt::Key_F4, Qt::NoModifier}}) {
        PickerHost host(kGreen);
        host.window->activateWindow();
        host.picker->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.window.get()));
        QTest::keyClick(host.picker, key, modifiers);
        auto* popup = qobject_cast<CColorPopup*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr) << key;
        EXPECT_TRUE(popup->inherits("CColorPopup"));
        EXPECT_TRUE(popup->isWindow());
        QTest::keyClick(popup, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

TEST(ColorPicker, WithoutAParentItTellsNobody)
{
    CColorPicker picker;
    QSignalSpy spy(&picker, &CColorPicker::PickerMessage);
    picker.resize(135, 20);
    picker.show();
    QTest::mouseClick(&picker, Qt::LeftButton);
    auto* popup = qobject_cast<CColorPopup*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Left); // the custom box
    QTest::keyClick(popup, Qt::Key_Left); // cell 139, Sea Shell
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(picker.GetColor(), 0x00EEF5FFu);
    EXPECT_EQ(spy.count(), 0);
    DeleteLeftovers();
}

TEST(ColorPicker, ExchangesItsColour)
{
    QWidget page;
    auto* picker = new CColorPicker(&page);
    picker->setObjectName(QStringLiteral("156"));
    for (const COLORREF value : {COLORREF(0xD3D3D3), COLORREF(0xFF000000), COLORREF(0)}) {
        COLORREF clr = value;
        CDataExchange load(&page, false);
        ExchangePickerColor(&load, 156, clr);
        EXPECT_EQ(picker->GetColor(), value);
        clr = 12345;
        CDataExchange save(&page, true);
        ExchangePickerColor(&save, 156, clr);
        EXPECT_EQ(clr, value);
    }
}
