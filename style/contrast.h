// The WCAG 2 contrast ratio of two colours, for the Style page's hints to
// designers of accessible sites. Pure arithmetic on COLORREF values.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"

// The colour value that means "no colour" (the button face on a picker,
// nothing painted on the page).
constexpr COLORREF kNoColor = 0xFF000000;

// WCAG 2 thresholds for text: level AA asks 4.5:1 for normal text and
// 3:1 for large text; level AAA asks 7:1 and 4.5:1.
constexpr double kContrastAA = 4.5;
constexpr double kContrastAALarge = 3.0;
constexpr double kContrastAAA = 7.0;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(COLORREF clr);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter colour: 1 to 21.
double ContrastRatio(COLORREF clr1, COLORREF clr2);

// The ratio rounded to one decimal, as "4.5:1".
CString FormatContrastRatio(double ratio);
