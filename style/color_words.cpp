/*
 * Puts a colour into words for speech: the hex value is built first, and the name goes in front of
 * it only when the exact colour is in the palette.
 */
#include "style/color_words.h"

#include "style/contrast.h"
#include "style/named_colors.h"

QString ColorInWords(COLORREF clr)
{
    // Has to be caught first: the three channel reads below ignore the top byte, so kNoColor would
    // come out as #000000, black.
    if (clr == kNoColor)
        return QStringLiteral("No colour");
    const QString hex = QStringLiteral("#%1%2%3")
                            .arg(GetRValue(clr), 2, 16, QLatin1Char('0'))
                            .arg(GetGValue(clr), 2, 16, QLatin1Char('0'))
                            .arg(GetBValue(clr), 2, 16, QLatin1Char('0'))
                            .toUpper();
    const int named = FindNamedColor(clr);
    if (named < 0)
        return hex;
    return QStringLiteral("%1, %2").arg(QString::fromUtf16(kNamedColors[named].name), hex);
}
