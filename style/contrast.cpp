/*
 * Computes luminance, contrast ratio and its text from the three colour channels alone; the top
 * byte is ignored, so kNoColor would count as black and callers must sort it out first.
 */
#include "style/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(BYTE channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(COLORREF clr)
{
    return 0.2126 * Linear(GetRValue(clr)) + 0.7152 * Linear(GetGValue(clr)) + 0.0722 * Linear(GetBValue(clr));
}

double ContrastRatio(COLORREF clr1, COLORREF clr2)
{
    const double l1 = RelativeLuminance(clr1);
    const double l2 = RelativeLuminance(clr2);
    // The order of the arguments does not matter. White and black give 1.05 / 0.05 = 21.
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

CString FormatContrastRatio(double ratio)
{
    // Tenths as an integer, so that the text never shows more than it says.
    const int tenths = static_cast<int>(std::lround(ratio * 10.0));
    CString text;
    text.Format(u"%d.%d:1", tenths / 10, tenths % 10);
    return text;
}
