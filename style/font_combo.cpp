/*
 * Builds the sorted list of font families and selects entries in it. Fill passes the database's
 * names, without the private ones, through ListedFamilies, which shortens, filters, sorts and
 * thins them out, and stores each name and its installed flag in item roles. SelectFace searches
 * those stored names rather than the shown texts and inserts an entry in the same order when none
 * matches. Fill has to run first: it only appends, so an entry that SelectFace made in an empty
 * list would stay in front of the installed families.
 */
#include "style/font_combo.h"

#include "style/drop_down_height.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool LessWithoutCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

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

QString PageFamilyName(const QString& databaseName)
{
    // Takes off the last bracketed part and the blanks before it: "A [B] [C]" gives "A [B]". A
    // name that is nothing but a bracketed part does not match and is kept whole.
    static const QRegularExpression foundry(QStringLiteral("^(.*\\S)\\s*\\[[^\\[\\]]*\\]$"));
    const QRegularExpressionMatch match = foundry.match(databaseName);
    return match.hasMatch() ? match.captured(1) : databaseName;
}

QStringList ListedFamilies(const QStringList& databaseNames, const std::function<FontFace(const QString&)>& describe,
                           bool allFonts)
{
    QStringList names;
    for (const QString& databaseName : databaseNames) {
        const QString family = PageFamilyName(databaseName);
        if (IsListedFace(describe(family), allFonts))
            names.append(family);
    }
    // std::unique drops only neighbours, so names that differ just in case must first be sorted
    // together by the same case-blind comparison. As the sort is stable, the spelling that came
    // first in the database is the one that stays.
    std::stable_sort(names.begin(), names.end(), LessWithoutCase);
    names.erase(std::unique(names.begin(), names.end(),
                            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
                names.end());
    return names;
}

QString StandInFamily(const QString& name)
{
    return QFontInfo(QFont(name)).family();
}

CFontCombo::CFontCombo(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(kVisibleItems);
    LimitDropDownHeight(this);
}

void CFontCombo::Fill()
{
    // Nothing here clears the list, so a second run would append every family again.
    if (m_bFilled)
        return;
    m_bFilled = true;
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            families.append(family);
    }
    // Adding the first item to an empty combo box selects it, which is why the selection is reset
    // after the loop.
    for (const QString& name : ListedFamilies(families, DescribeFace, m_bAllFonts)) {
        addItem(name, QVariant::fromValue(QFont(name)));
        setItemData(count() - 1, name, kNameRole);
        setItemData(count() - 1, true, kInstalledRole);
    }
    // Nothing is selected until the page selects its font.
    setCurrentIndex(-1);
}

int CFontCombo::SelectFace(const QString& name)
{
    if (name.isEmpty()) {
        setCurrentIndex(-1);
        return -1;
    }
    // Comparing stored names also finds an entry marked "(not installed)" by an earlier call, so
    // the same name is not inserted twice.
    for (int i = 0; i < count(); ++i) {
        if (FaceNameAt(i).compare(name, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(i);
            return i;
        }
    }
    // Stops at the first entry that does not sort before the name: between "Arial" and "Courier",
    // "Bembo" gets place 1. This relies on the list being in LessWithoutCase order, as Fill leaves
    // it.
    int place = 0;
    while (place < count() && LessWithoutCase(FaceNameAt(place), name))
        ++place;
    insertItem(place, QStringLiteral("%1 (not installed)").arg(name), QVariant::fromValue(QFont(name)));
    setItemData(place, name, kNameRole);
    setItemData(place, false, kInstalledRole);
    setCurrentIndex(place);
    return place;
}

QString CFontCombo::FaceNameAt(int index) const
{
    // For an index outside the list, such as -1 for no selection, itemData is an invalid QVariant:
    // the name is then empty, IsInstalledAt is false and FaceAt gives a default font.
    return itemData(index, kNameRole).toString();
}

bool CFontCombo::IsInstalledAt(int index) const
{
    return itemData(index, kInstalledRole).toBool();
}

QFont CFontCombo::FaceAt(int index) const
{
    return itemData(index).value<QFont>();
}
