#include "output/style_format.h"

#include <array>
#include <iterator>

// Both are written digit by digit, straight where they go: the style sheet
// asks for dozens of them.
WCHAR* WriteDecimal(WCHAR* out, int value)
{
    // Unsigned, so that the most negative int has its digits too.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    if (value < 0)
        *out++ = u'-';
    size_t digits = 1;
    for (unsigned rest = magnitude / 10; rest != 0; rest /= 10)
        ++digits;
    WCHAR* end = out + digits;
    do {
        *--end = static_cast<WCHAR>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    return out + digits;
}

WCHAR* WriteColor(WCHAR* out, COLORREF color)
{
    const char hex[] = "0123456789ABCDEF";
    const BYTE parts[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    *out++ = u'#';
    for (const BYTE part : parts) {
        *out++ = static_cast<WCHAR>(hex[part >> 4]);
        *out++ = static_cast<WCHAR>(hex[part & 15]);
    }
    return out;
}

CString IntToString(int value)
{
    WCHAR digits[kMaxDecimalUnits];
    return CString(digits, static_cast<int>(WriteDecimal(digits, value) - digits));
}

CString ColorToCSS(COLORREF color)
{
    WCHAR text[kColorUnits];
    WriteColor(text, color);
    return CString(text, static_cast<int>(kColorUnits));
}

namespace {

using namespace std::string_view_literals;

struct PixelSize {
    int maxPoints;
    std::u16string_view pixels;
};

// The sizes offered on the Style page, each at 96 pixels per inch. A size
// between two offered sizes takes the row of the next larger one.
constexpr PixelSize kPixelSizes[] = {
    {6, u"8"sv},   {7, u"9.3"sv}, {8, u"11"sv},  {9, u"12"sv},  {10, u"13"sv}, {11, u"15"sv},
    {12, u"16"sv}, {14, u"19"sv}, {16, u"21"sv}, {18, u"24"sv}, {20, u"27"sv}, {22, u"29"sv},
    {24, u"32"sv}, {26, u"35"sv}, {28, u"37"sv}, {36, u"48"sv}, {48, u"64"sv}, {72, u"96"sv},
};

// Sizes beyond the largest offered one fall back to the text of 9 points.
constexpr std::u16string_view kOversizePixels = u"12"sv;

// The row of every size up to the largest offered one, so that a size is
// looked up in one step.
constexpr auto kRowOfPoints = [] {
    constexpr int kLargest = kPixelSizes[std::size(kPixelSizes) - 1].maxPoints;
    std::array<unsigned char, kLargest + 1> rows{};
    size_t row = 0;
    for (int points = 0; points <= kLargest; ++points) {
        while (points > kPixelSizes[row].maxPoints)
            ++row;
        rows[static_cast<size_t>(points)] = static_cast<unsigned char>(row);
    }
    return rows;
}();

} // namespace

std::u16string_view FontSizePixels(int points)
{
    if (points < 0)
        return kPixelSizes[0].pixels;
    if (static_cast<size_t>(points) >= kRowOfPoints.size())
        return kOversizePixels;
    return kPixelSizes[kRowOfPoints[static_cast<size_t>(points)]].pixels;
}

CString FontSizeToCSS(int points)
{
    return CString(FontSizePixels(points));
}

std::u16string_view TextAlignWord(int alignment)
{
    switch (alignment) {
    case 1:
        return u"center"sv;
    case 2:
        return u"right"sv;
    case 3:
        return u"justify"sv;
    default:
        return u"left"sv;
    }
}

CString TextAlignToCSS(int alignment)
{
    return CString(u"   text-align: ") + CString(TextAlignWord(alignment)) + u";\r\n";
}
