/*
 * Derives a font's base units and scales dialog template rectangles to pixels with them.
 */
#include "editor/dialog_units.h"

#include <QFontMetrics>

namespace halyard::editor {

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The width of 52 letters over 26 is twice the average, and adding 1 before halving rounds it:
    // 390 gives 15, then 16 / 2 = 8.
    return DialogBaseUnits{(alphabet / 26 + 1) / 2, metrics.height()};
}

RECT MapDialogRect(const DialogBaseUnits& units, int x, int y, int width, int height)
{
    RECT rect;
    rect.left = MulDiv(x, units.cx, 4);
    rect.top = MulDiv(y, units.cy, 8);
    // Scaled from the sum, not from the width alone, so that adjoining controls share the same
    // pixel edge.
    rect.right = MulDiv(x + width, units.cx, 4);
    rect.bottom = MulDiv(y + height, units.cy, 8);
    return rect;
}

QRect DialogRect(const DialogBaseUnits& units, int x, int y, int width, int height)
{
    const RECT rect = MapDialogRect(units, x, y, width, height);
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

} // namespace halyard::editor
