#include "style/font_combo.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>

bool IsListedFace(const FontFace& face, bool allFonts)
{
    if (face.name.startsWith(QLatin1Char('@')))
        return false;
    return allFonts || (face.outline && !face.symbol && !face.alias);
}

FontFace DescribeFace(const QString& family)
{
    FontFace face;
    face.name = family;
    face.outline = QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isBitmapScalable(family);
    face.symbol = QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol);
    // The database also lists generic names ("Sans Serif") that stand for
    // some other face; a page that names them gets no font of that name.
    face.alias = QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) != 0;
    return face;
}

CFontCombo::CFontCombo(QWidget* parent) : QComboBox(parent)
{
}

void CFontCombo::Fill()
{
    if (m_bFilled)
        return;
    m_bFilled = true;
    QStringList names;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        if (IsListedFace(DescribeFace(family), m_bAllFonts))
            names.append(family);
    }
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    for (const QString& name : names)
        addItem(name, QVariant::fromValue(QFont(name)));
    // Nothing is selected until the page selects its font.
    setCurrentIndex(-1);
}

QFont CFontCombo::FaceAt(int index) const
{
    return itemData(index).value<QFont>();
}
