// Turns stored style settings into the texts that the menu's style sheets
// contain: decimal integers, CSS colours, pixel font sizes and text-align
// declarations.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"

#include <cstddef>
#include <string_view>

// The value in decimal: no padding, a minus sign when negative.
CString IntToString(int value);

// "#RRGGBB" in upper-case hexadecimal; the high byte of the value is not part
// of the colour and is ignored.
CString ColorToCSS(COLORREF color);

// The pixel size, without unit, for a size in points.
CString FontSizeToCSS(int points);

// The whole declaration line "   text-align: <word>;\r\n" for an alignment
// index: 1 center, 2 right, 3 justify, anything else left.
CString TextAlignToCSS(int alignment);

// The same texts for writers that put them straight into a page text. The
// first two write at out and answer the end of what they wrote.
constexpr size_t kMaxDecimalUnits = 11; // "-2147483648"
constexpr size_t kColorUnits = 7;       // "#RRGGBB"
WCHAR* WriteDecimal(WCHAR* out, int value);
WCHAR* WriteColor(WCHAR* out, COLORREF color);
// The pixel size that FontSizeToCSS gives, and the word of TextAlignToCSS.
std::u16string_view FontSizePixels(int points);
std::u16string_view TextAlignWord(int alignment);
