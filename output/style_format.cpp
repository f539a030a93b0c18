#include "output/style_format.h"

#include <string>

CString IntToString(int value)
{
    CString text;
    for (const char digit : std::to_string(value))
        text += static_cast<WCHAR>(digit);
    return text;
}

CString ColorToCSS(COLORREF color)
{
    CString text(u'#');
    for (const BYTE part : {GetRValue(color), GetGValue(color), GetBValue(color)}) {
        text += static_cast<WCHAR>(kHexDigits[part >> 4]);
        text += static_cast<WCHAR>(kHexDigits[part & 15]);
    }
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

} // namespace

CString FontSizeToCSS(int points)
{
    for (const PixelSize& size : kPixelSizes)
        if (points <= size.maxPoints)
            return CString(size.pixels);
    // Sizes beyond the largest offered one fall back to the text of 9 points.
    return CString(u"12");
}

CString TextAlignToCSS(int alignment)
{
    const WCHAR* word = u"left";
    if (alignment == 1)
        word = u"center";
    else if (alignment == 2)
        word = u"right";
    else if (alignment == 3)
        word = u"justify";
    return CString(u"   text-align: ") + word + u";\r\n";
}
