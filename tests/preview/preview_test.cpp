// The design-surface picture of the bar, checked pixel by pixel against
// geometry worked out from the fonts' metrics.
#include "preview/preview_painting.h"

#include "core/icon_catalogue.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

using namespace halyard::test;

namespace {

// The three colours differ from each other and from the white surface, so a pixel's colour tells
// which part painted it.
constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 170);

// An object with colours that are easy to tell apart.
struct PreviewObject : CSitoraExtension {
    PreviewObject()
    {
        m_clrBackground = kGreen;
        m_clrBorder = kRed;
        m_clrText = kBlue;
    }
};

} // namespace

TEST(Preview, BandBorderAndNothingBelow)
{
    for (const int border : {0, 1, 3}) {
        SCOPED_TRACE("border " + std::to_string(border));
        PreviewObject object;
        object.m_nBorderWidth = border;
        // The rectangle leaves margins of 10 left, 20 top, 10 right and 10 bottom in the 300 by
        // 100 image, so paint that strays past any side lands on checked pixels.
        const RECT r{10, 20, 290, 90};
        const BarGeometry bar(object, r);
        const QImage image = PaintObject(object, QSize(300, 100), r);
        const int bandBottom = r.top + bar.height;
        // Without room under the band, the check that nothing is painted there would prove
        // nothing.
        ASSERT_LT(bandBottom, r.bottom) << "the rectangle is taller than the band";

        // Outside the rectangle, and inside it below the band, nothing.
        EXPECT_TRUE(AllOf(image, kSurface, 0, 0, 300, r.top));
        EXPECT_TRUE(AllOf(image, kSurface, 0, 0, r.left, 100));
        EXPECT_TRUE(AllOf(image, kSurface, r.right, 0, 300, 100));
        EXPECT_TRUE(AllOf(image, kSurface, 0, bandBottom, 300, 100));

        // B outlines, the first on the band's outer edge, each next one in.
        for (int i = 0; i < border; ++i) {
            // Top, bottom, left and right sides of outline i, each one pixel thick. With border 3,
            // outline 2 has its top on row 22, from column 12 up to 288.
            EXPECT_TRUE(AllOf(image, ToRgb(kRed), r.left + i, r.top + i, r.right - i, r.top + i + 1)) << i;
            EXPECT_TRUE(AllOf(image, ToRgb(kRed), r.left + i, bandBottom - 1 - i, r.right - i, bandBottom - i)) << i;
            EXPECT_TRUE(AllOf(image, ToRgb(kRed), r.left + i, r.top + i, r.left + i + 1, bandBottom - i)) << i;
            EXPECT_TRUE(AllOf(image, ToRgb(kRed), r.right - 1 - i, r.top + i, r.right - i, bandBottom - i)) << i;
        }
        // Inside them the background, over the full width of the rectangle.
        const int in = border;
        // A ring one pixel thick just inside the border, which the items' padding keeps free of
        // ink. With border 0 it lies on the band's outer edge.
        EXPECT_TRUE(AllOf(image, ToRgb(kGreen), r.left + in, r.top + in, r.right - in, r.top + in + 1));
        EXPECT_TRUE(AllOf(image, ToRgb(kGreen), r.left + in, bandBottom - 1 - in, r.right - in, bandBottom - in));
        EXPECT_TRUE(AllOf(image, ToRgb(kGreen), r.left + in, r.top + in, r.left + in + 1, bandBottom - in));
        EXPECT_TRUE(AllOf(image, ToRgb(kGreen), r.right - 1 - in, r.top + in, r.right - in, bandBottom - in));
    }
}

TEST(Preview, MinimumSizeIsThePaintedBarHeight)
{
    for (const int bold : {0, 1}) {
        CSitoraExtension object;
        object.m_bBold = bold;
        // Bold can change the font's metrics, so the text height is read after m_bBold is set.
        object.m_nMenuHeight = object.GetTextHeight() + object.m_rcPadding.top + object.m_rcPadding.bottom;
        int cx = 0, cy = 0;
        object.GetMinimumSize(cx, cy);
        const QImage image = PaintObject(object, QSize(200, 100), RECT{0, 0, 200, 100});
        // Row cy - 1 must be the bottom border and row cy untouched surface, which pins the
        // minimum height to the exact pixel.
        EXPECT_EQ(image.pixel(100, cy - 1), ToRgb(object.m_clrBorder)) << "bold " << bold;
        EXPECT_EQ(image.pixel(100, cy), kSurface) << "bold " << bold;
    }
}

TEST(Preview, NoColourPaintsNoBackgroundAndNoItemsLeaveOnlyTheBand)
{
    PreviewObject clear;
    // RGB() fills the low three bytes alone, so no colour made with it can equal this value.
    clear.m_clrBackground = 0xFF000000;
    clear.m_nBorderWidth = 2;
    // Without items no text or icon can break up the band, so its whole inside can be compared
    // with one colour.
    clear.m_items.SetSize(0);
    const RECT r{0, 0, 200, 60};
    // The height comes from font, padding and border, so it holds for a bar without items.
    const int bandBottom = BarGeometry(clear, r).height;
    const QImage outlineOnly = PaintObject(clear, QSize(200, 60), r);
    EXPECT_TRUE(AllOf(outlineOnly, kSurface, 2, 2, 198, bandBottom - 2));
    EXPECT_TRUE(AllOf(outlineOnly, ToRgb(kRed), 0, 0, 200, 2));

    // With border, background and items all gone, the picture must stay bare surface.
    clear.m_nBorderWidth = 0;
    EXPECT_TRUE(AllOf(PaintObject(clear, QSize(200, 60), r), kSurface, 0, 0, 200, 60));

    PreviewObject empty;
    empty.m_nBorderWidth = 0;
    empty.m_items.SetSize(0);
    const QImage band = PaintObject(empty, QSize(200, 60), r);
    EXPECT_TRUE(AllOf(band, ToRgb(kGreen), 0, 0, 200, BarGeometry(empty, r).height));
}

TEST(Preview, AlignmentPlacesTheItemsAndTheRectangleCutsThem)
{
    struct Case {
        const char* name;
        int align;
        int widthLessThanItems; // 0: the rectangle is 500 wide
        INT_PTR probe;          // the item whose text is found
    };
    const Case cases[] = {
        {"left", 0, 0, 0},
        {"centre", 1, 0, 0},
        {"right", 2, 0, 0},
        {"any other value is left", 7, 0, 1},
        {"centre, wider than the rectangle", 1, 61, 1},
        {"right, wider than the rectangle", 2, 40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewObject object;
        object.m_nTextAlign = c.align;
        // An empty rectangle will do, because just the items' total width is read from it, and
        // that does not depend on the place.
        const BarGeometry measure(object, RECT{});
        // For the centred case the width is total - 61, so the items start at (-61) / 2 = -30 from
        // the border's inner edge: the division truncates toward zero, and an odd number shows the
        // rounding.
        const int width = c.widthLessThanItems != 0 ? measure.total - c.widthLessThanItems : 500;
        const RECT r{50, 10, 50 + width, 80};
        const BarGeometry bar(object, r);
        const QImage image = PaintObject(object, QSize(width + 100, 90), r);

        const int textLeft = bar.TextLeft(c.probe);
        // The search starts three pixels early, so text painted slightly too far left is caught as
        // well. Glyphs rarely ink their very first column, hence InkOffset in the comparison.
        const int found = FirstColumnNotOf(image, ToRgb(kGreen), textLeft - 3, textLeft + bar.TextWidth(c.probe),
                                           bar.TextTop(), bar.TextTop() + bar.th);
        EXPECT_EQ(found, textLeft + InkOffset(bar.font, bar.Text(c.probe)));

        // Items wider than the rectangle must be cut at its sides.
        EXPECT_TRUE(AllOf(image, kSurface, 0, 0, r.left, 90));
        EXPECT_TRUE(AllOf(image, kSurface, r.right, 0, width + 100, 90));
        if (c.align == 2 && c.widthLessThanItems != 0) {
            // The last item ends at R.right + B: its right padding lies
            // under the border and past the rectangle.
            EXPECT_EQ(bar.ItemLeft(2) + bar.ItemWidth(2), r.right + bar.border);
            EXPECT_TRUE(AllOf(image, ToRgb(kRed), r.right - 1, r.top, r.right, r.top + bar.height));
        }
    }
}

TEST(Preview, IconSquareHoldsTheGlyphAndAnUnknownNameKeepsItEmpty)
{
    // Qt needs its application object before fonts are queried. A missing family would be replaced
    // silently by another font, so its presence is asserted first.
    halyard::platform::EnsureGuiApplication();
    ASSERT_TRUE(QFontDatabase::families().contains("FontAwesome")) << "the icon font is not installed";
    const RECT r{0, 0, 400, 60};
    PreviewObject known;
    // Uneven padding and a wide border: the square's top is its own rule.
    known.m_nBorderWidth = 3;
    known.m_rcPadding = {15, 6, 15, 11};
    // With these numbers the icon's top is 3 + (3 + 6 + 11) / 2 = 13, while the text's top is 3 +
    // 6 = 9, so mixing up the two rules shows.
    const BarGeometry bar(known, r);
    const QImage withIcon = PaintObject(known, QSize(400, 60), r);
    const int left = bar.IconLeft(0);
    const int top = bar.IconTop();
    // The gap ends where the first text starts, the same column as TextLeft(0).
    const int gapRight = left + bar.th + known.m_nIconOffset;
    // These two bounds lie inside the border, so the strips checked below should hold background
    // alone.
    const int bandTop = r.top + bar.border;
    const int bandBottom = r.top + bar.height - bar.border;

    const QImage square = withIcon.copy(left, top, bar.th, bar.th);
    // At least one pixel must have the pure text colour; otherwise two empty squares would pass
    // the comparison below.
    bool textColourInSquare = false;
    for (int x = 0; x < bar.th; ++x)
        for (int y = 0; y < bar.th; ++y)
            textColourInSquare = textColourInSquare || square.pixel(x, y) == ToRgb(kBlue);
    EXPECT_TRUE(textColourInSquare);
    // The glyph sits centred in that square.
    QImage centred(bar.th, bar.th, QImage::Format_RGB32);
    // The reference starts from the bar's background, because the glyph's smoothed edges blend
    // with what lies beneath and the squares are compared exactly.
    centred.fill(ToRgb(kGreen));
    {
        QFont iconFont("FontAwesome");
        // The icon font takes the main font's pixel size, not the side of the square, which is
        // that font's line height.
        iconFont.setPixelSize(bar.font.pixelSize());
        QPainter painter(&centred);
        painter.setFont(iconFont);
        painter.setPen(QColor(ToRgb(kBlue)));
        const CString glyph = GetIconGlyph(known.m_items[0].m_strIcon);
        painter.drawText(QRect(0, 0, bar.th, bar.th), Qt::AlignCenter | Qt::TextSingleLine,
                         QString::fromUtf16(glyph.GetString(), glyph.GetLength()));
    }
    EXPECT_EQ(square, centred);
    EXPECT_TRUE(AllOf(withIcon, ToRgb(kGreen), left + bar.th, bandTop, gapRight, bandBottom)) << "the gap";
    EXPECT_TRUE(AllOf(withIcon, ToRgb(kGreen), bar.ItemLeft(0), bandTop, left, bandBottom)) << "left padding";

    PreviewObject unknown;
    // Border and padding are the same as before, so bar's positions, worked out from known, hold
    // for this object too.
    unknown.m_nBorderWidth = known.m_nBorderWidth;
    unknown.m_rcPadding = known.m_rcPadding;
    unknown.m_items[0].m_strIcon = u"no-such-icon";
    // Guards the premise: if the catalogue knew this name, the empty square below would mean
    // nothing.
    ASSERT_TRUE(GetIconGlyph(u"no-such-icon").IsEmpty());
    const QImage withoutIcon = PaintObject(unknown, QSize(400, 60), r);
    // One strip covers left padding, icon square and gap, all plain background.
    EXPECT_TRUE(AllOf(withoutIcon, ToRgb(kGreen), bar.ItemLeft(0), bandTop, gapRight, bandBottom));
    // The text stays where the icon's space puts it.
    const int textLeft = bar.TextLeft(0);
    EXPECT_EQ(FirstColumnNotOf(withoutIcon, ToRgb(kGreen), gapRight, 400, bandTop, bandBottom),
              textLeft + InkOffset(bar.font, bar.Text(0)));
}

TEST(Preview, FontHeightRuleKeepsThe96DpiPixelSize)
{
    // Size 10: -13 at 96 dpi; -17 then -14 at 120; -20 then -13 at 144.
    struct Case {
        int dpi;
        int pixelSize;
    };
    // At 120 dpi, 10 * 120 / 72 rounds to 17, and 17 * 96 / 120 = 13.6 rounds to 14, one more than
    // at 96. At 72 dpi it is 10, then 13.33, so 13.
    for (const Case c : {Case{96, 13}, Case{120, 14}, Case{144, 13}, Case{72, 13}}) {
        PreviewObject object;
        QFont font = MainFontOf(object);
        font.setPixelSize(c.pixelSize);
        // The band's height follows the font's line height, so the border's last row reveals which
        // pixel size was used.
        const int bandBottom = 2 * object.m_nBorderWidth + object.m_rcPadding.top + object.m_rcPadding.bottom +
                               QFontMetrics(font).height();
        const QImage image = PaintObject(object, QSize(300, 80), RECT{0, 0, 300, 80}, c.dpi);
        EXPECT_EQ(image.pixel(150, bandBottom - 1), ToRgb(kRed)) << c.dpi;
        EXPECT_EQ(image.pixel(150, bandBottom), kSurface) << c.dpi;
    }

    // Size 12 is 16 pixels either way, and the pictures are the same.
    PreviewObject twelve;
    twelve.m_nFontSize = 12;
    const RECT r{0, 0, 400, 60};
    EXPECT_EQ(PaintObject(twelve, QSize(400, 60), r, 120), PaintObject(twelve, QSize(400, 60), r, 96));
}

TEST(Preview, ContextFontColourAndModeComeBackAndTheClipGoes)
{
    // Both modes are tried, so a Draw that left a fixed mode behind would fail one of the rounds.
    for (const int mode : {OPAQUE, TRANSPARENT}) {
        QImage image(300, 80, QImage::Format_RGB32);
        image.fill(kSurface);
        HDC dc = halyard::platform::CreateDeviceContext(&image, 96);
        LOGFONTW description;
        description.lfHeight = -20;
        HFONT hostFont = CreateFontIndirect(&description);
        SelectObject(dc, hostFont);
        SetTextColor(dc, RGB(1, 2, 3));
        SetBkMode(dc, mode);
        HRGN upperHalf = CreateRectRgn(0, 0, 300, 40);
        SelectClipRgn(dc, upperHalf);
        // GDI keeps its own copy of a selected clip region, so the handle can go at once.
        DeleteObject(upperHalf);

        PreviewObject object;
        const RECT r{0, 0, 300, 80};
        object.Draw(dc, &r);

        EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), hostFont);
        EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
        EXPECT_EQ(GetBkMode(dc), mode);
        RECT box;
        // The host's clip to the upper 40 rows is not put back: after Draw the box is the whole
        // image, 80 rows high.
        EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
        EXPECT_EQ(box, (RECT{0, 0, 300, 80})) << "no clip region is left selected";
        // The context goes first, because a font must not be deleted while it is selected and the
        // context still refers to the image.
        halyard::platform::DeleteDeviceContext(dc);
        DeleteObject(hostFont);
    }
}
