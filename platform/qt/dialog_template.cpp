/*
 * Scales template coordinates to pixels and derives accessible names from label text. Font
 * measurements become base units, which DialogRect applies to each edge; SetBuddy passes the
 * label's text through AccessibleLabel, which strips mnemonics first.
 */
#include "platform/qt/dialog_template.h"

#include "platform/win_types.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

namespace halyard::platform {

int DialogBaseUnits::X(int units) const
{
    return MulDiv(units, cx, 4);
}

int DialogBaseUnits::Y(int units) const
{
    return MulDiv(units, cy, 8);
}

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Halving after adding one rounds the 52-letter average to nearest: 390 pixels give 15, then
    // 16 / 2 = 8.
    return DialogBaseUnits{(alphabet / 26 + 1) / 2, metrics.height()};
}

QRect DialogRect(const DialogBaseUnits& units, int x, int y, int width, int height)
{
    const int left = units.X(x);
    const int top = units.Y(y);
    // Sizes are differences of scaled edges, so adjoining rectangles share an edge without gap or
    // overlap.
    return QRect(left, top, units.X(x + width) - left, units.Y(y + height) - top);
}

QString WithoutMnemonic(const QString& label)
{
    QString plain;
    plain.reserve(label.size());
    for (qsizetype i = 0; i < label.size(); ++i) {
        // The character after a mark is copied unexamined, so "&&" yields one ampersand.
        if (label[i] == u'&' && i + 1 < label.size())
            ++i;
        else if (label[i] == u'&')
            continue;
        plain += label[i];
    }
    return plain;
}

QString AccessibleLabel(const QString& label)
{
    QString plain = WithoutMnemonic(label).trimmed();
    if (plain.endsWith(u':'))
        plain.chop(1);
    return plain;
}

void SetBuddy(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    // Read once here, so later label changes don't reach the accessible name.
    const QString name = AccessibleLabel(label->text());
    control->setAccessibleName(name);
    if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && list->lineEdit() != nullptr)
        list->lineEdit()->setAccessibleName(name);
}

} // namespace halyard::platform
