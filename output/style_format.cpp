#include "output/style_format.h"

// Both are written digit by digit: the style sheet asks for dozens of them.
CString IntToString(int value)
{
    WCHAR digits[12];
    int n = sizeof digits / sizeof digits[0];
    // Unsigned, so that the most negative int has its digits too.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[--n] = static_cast<WCHAR>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        digits[--n] = u'-';
    return CString(digits + n, static_cast<int>(sizeof digits / sizeof digits[0]) - n);
}

CString ColorToCSS(COLORREF color)
{
    const char hex[] = "0123456789ABCDEF";
    const BYTE parts[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    WCHAR text[7] = {u'#'};
    for (int i = 0; i < 3; ++i) {
        text[1 + 2 * i] = static_cast<WCHAR>(hex[parts[i] >> 4]);
        text[2 + 2 * i] = static_cast<WCHAR>(hex[parts[i] & 15]);
    }
    return CString(text, 7);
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
