#include "output/style_format.h"

CString IntToString(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

CString ColorToCSS(COLORREF color)
{
    CString text;
    text.Format(u"#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

namespace {

struct PixelSize {
    int maxPoints;
    const WCHAR* pixels;
};

// The sizes offered on the Style page, each at 96 pixels per inch. A size
// between two offered sizes takes the row of the next larger one.
constexpr PixelSize kPixelSizes[] = {
    {6, u"8"},   {7, u"9.3"}, {8, u"11"},  {9, u"12"},  {10, u"13"}, {11, u"15"},
    {12, u"16"}, {14, u"19"}, {16, u"21"}, {18, u"24"}, {20, u"27"}, {22, u"29"},
    {24, u"32"}, {26, u"35"}, {28, u"37"}, {36, u"48"}, {48, u"64"}, {72, u"96"},
};

// Sizes beyond the largest offered one fall back to the text of 9 points.
constexpr const WCHAR* kOversizePixels = u"12";

} // namespace

CString FontSizeToCSS(int points)
{
    for (const PixelSize& row : kPixelSizes) {
        if (points <= row.maxPoints)
            return CString(row.pixels);
    }
    return CString(kOversizePixels);
}

CString TextAlignToCSS(int alignment)
{
    const WCHAR* word = u"left";
    switch (alignment) {
    case 1:
        word = u"center";
        break;
    case 2:
        word = u"right";
        break;
    case 3:
        word = u"justify";
        break;
    default:
        break;
    }
    return CString(u"   text-align: ") + word + u";\r\n";
}
