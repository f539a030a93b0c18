// Turns stored style settings into the texts that the menu's style sheets
// contain: decimal integers, CSS colours, pixel font sizes and text-align
// declarations.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"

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
