// The drawing context on Qt: clipping, the class library's fills and
// frames, text drawing and measuring, background modes.
#include "platform/dc.h"
#include "platform/gdi.h"
#include "platform/qt/device_context.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using halyard::platform::CreateDeviceContext;
using halyard::platform::DeleteDeviceContext;

namespace {

// An image with a context over it, freed together.
struct Canvas {
    // The context draws into the image through a pointer, so the image must stay in place and
    // outlive the context.
    Canvas(int width, int height, int dpi = 96) : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        dc = CreateDeviceContext(&image, dpi);
    }
    // The destructor body runs before the members are destroyed, so the context is deleted while
    // its image still exists.
    ~Canvas() { DeleteDeviceContext(dc); }
    // A copy would hold the same context handle and delete it a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // One character a pixel: '.' white, 'R' red, 'B' blue, '?' anything else.
    std::vector<std::string> Picture() const
    {
        std::vector<std::string> rows;
        for (int y = 0; y < image.height(); ++y) {
            std::string row;
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                row += pixel == qRgb(255, 255, 255) ? '.' : pixel == qRgb(255, 0, 0) ? 'R' : pixel == qRgb(0, 0, 255) ? 'B' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    QImage image;
    HDC dc;
};

// RGB keeps red in the low byte while Qt's qRgb keeps it in the third, so the two kinds of value
// must not be compared directly; Picture uses qRgb for the pixels it reads.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Starts from the stock font's description so that the fields not set here have usable values. The
// copied array includes its terminator, which ends the face name. A negative height asks for a
// character height, a positive one for a cell height. The caller must delete the font.
HFONT ArialFont(int height)
{
    LOGFONTW description;
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof(description), &description);
    const char16_t face[] = u"Arial";
    std::copy(std::begin(face), std::end(face), description.lfFaceName);
    description.lfHeight = height;
    return CreateFontIndirect(&description);
}

} // namespace

TEST(DeviceContext, StartsLikeAFreshGdiContext)
{
    // 120 differs from the default of 96, so the check of LOGPIXELSY shows that the given
    // resolution is really used.
    Canvas canvas(30, 20, 120);
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_FONT), GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(canvas.dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(canvas.dc), OPAQUE);
    EXPECT_EQ(GetDeviceCaps(canvas.dc, LOGPIXELSY), 120);
    RECT box;
    EXPECT_EQ(GetClipBox(canvas.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 30, 20}));
    EXPECT_EQ(CDC::FromHandle(canvas.dc)->GetSafeHdc(), canvas.dc);
    // A return of 0 means failure, and the mode set before must stay in force.
    EXPECT_EQ(SetBkMode(canvas.dc, 3), 0) << "not a mode";
    EXPECT_EQ(GetBkMode(canvas.dc), OPAQUE);
}

TEST(DeviceContext, ClipRegionIsCopiedAndCanBeRemoved)
{
    Canvas canvas(8, 6);
    CDC* dc = CDC::FromHandle(canvas.dc);
    HRGN region = CreateRectRgn(2, 1, 5, 3);
    // The right and bottom edges are exclusive: columns 2 to 4 and rows 1 to 2 remain, so the fill
    // of the whole image below paints only 3 by 2 pixels.
    EXPECT_EQ(dc->SelectClipRgn(region), SIMPLEREGION);
    DeleteObject(region); // the context keeps its own copy
    RECT box;
    EXPECT_EQ(dc->GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{2, 1, 5, 3}));
    const RECT all{0, 0, 8, 6};
    dc->FillSolidRect(&all, kRed);
    EXPECT_EQ(canvas.Picture(), (std::vector<std::string>{
                                    "........",
                                    "..RRR...",
                                    "..RRR...",
                                    "........",
                                    "........",
                                    "........",
                                }));

    // A null region removes the clipping, which makes the box the whole image again.
    EXPECT_EQ(dc->SelectClipRgn(nullptr), SIMPLEREGION);
    dc->GetClipBox(&box);
    EXPECT_EQ(box, all);
    // This overload takes a position and a size, so it fills one row of pixels, the last.
    dc->FillSolidRect(0, 5, 8, 1, kBlue);
    EXPECT_EQ(canvas.Picture().back(), "BBBBBBBB");
}

TEST(DeviceContext, Draw3dRectFramesJustInsideTheRectangle)
{
    Canvas canvas(10, 8);
    const RECT frame{2, 2, 8, 6};
    // The frame covers columns 2 to 7 and rows 2 to 5. The first colour draws the top and left
    // edges, the second the right and bottom; the top right and bottom left corners belong to the
    // second.
    CDC::FromHandle(canvas.dc)->Draw3dRect(&frame, kRed, kBlue);
    EXPECT_EQ(canvas.Picture(), (std::vector<std::string>{
                                    "..........",
                                    "..........",
                                    "..RRRRRB..",
                                    "..R....B..",
                                    "..R....B..",
                                    "..BBBBBB..",
                                    "..........",
                                    "..........",
                                }));
}

TEST(DeviceContext, DrawTextPrefixes)
{
    // "&&" shows one ampersand and "&" marks the next letter, unless
    // DT_NOPREFIX: compared by what is painted.
    const auto painted = [](const char16_t* text, UINT format) {
        Canvas canvas(200, 40);
        HFONT font = ArialFont(-13);
        HGDIOBJ previous = SelectObject(canvas.dc, font);
        RECT rect{10, 5, 190, 35};
        // A length of -1 makes DrawText read up to the terminator.
        DrawText(canvas.dc, text, -1, &rect, format | DT_SINGLELINE);
        // A font must not be deleted while it is selected, so the previous one goes back first.
        SelectObject(canvas.dc, previous);
        DeleteObject(font);
        return canvas.image;
    };
    EXPECT_TRUE(painted(u"A&&B", 0) == painted(u"A&B", DT_NOPREFIX));
    // Guards the comparison above, which two blank images would also pass: here the ampersand has
    // to leave a visible difference.
    EXPECT_FALSE(painted(u"&B", DT_NOPREFIX) == painted(u"B", DT_NOPREFIX));
}

TEST(DeviceContext, ScreenAndImageContextsMeasureAlike)
{
    HDC screen = GetDC(nullptr);
    Canvas canvas(10, 10);
    // Negative and positive heights are both tried because they select the font size in different
    // ways.
    for (const int height : {-13, -14, -19, 16}) {
        HFONT font = ArialFont(height);
        HGDIOBJ onScreen = SelectObject(screen, font);
        HGDIOBJ onImage = SelectObject(canvas.dc, font);
        SIZE a, b;
        // 15 is the full length of the text. Measuring treats the ampersand as an ordinary
        // character, unlike DrawText without DT_NOPREFIX.
        GetTextExtentPoint32(screen, u"Projects & more", 15, &a);
        GetTextExtentPoint32(canvas.dc, u"Projects & more", 15, &b);
        EXPECT_EQ(a.cx, b.cx) << height;
        EXPECT_EQ(a.cy, b.cy) << height;
        // Both contexts must let go of the font before it is deleted, as it is selected into each
        // of them.
        SelectObject(screen, onScreen);
        SelectObject(canvas.dc, onImage);
        DeleteObject(font);
    }
    ReleaseDC(nullptr, screen);
}

TEST(DeviceContext, OpaqueModeFillsBehindTextAndTransparentDoesNot)
{
    for (const int mode : {OPAQUE, TRANSPARENT}) {
        Canvas canvas(80, 30);
        HFONT font = ArialFont(-13);
        HGDIOBJ previous = SelectObject(canvas.dc, font);
        SetBkMode(canvas.dc, mode);
        SetBkColor(canvas.dc, kBlue);
        SetTextColor(canvas.dc, kRed);
        RECT rect{5, 5, 75, 25};
        DrawText(canvas.dc, u"x", 1, &rect, DT_SINGLELINE | DT_NOPREFIX);
        // The text starts at the rectangle's top left corner, and the glyph of a small x does not
        // reach that pixel, so its colour shows the background alone.
        const bool hasBackground = canvas.image.pixel(5, 5) == qRgb(0, 0, 255);
        EXPECT_EQ(hasBackground, mode == OPAQUE) << mode;
        // This point lies inside the rectangle but beyond the single letter, so it must stay white
        // in both modes.
        EXPECT_EQ(canvas.image.pixel(60, 20), qRgb(255, 255, 255)) << "only the text's own cell";
        SelectObject(canvas.dc, previous);
        DeleteObject(font);
    }
}
