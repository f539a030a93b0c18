#include "style/drop_down_height.h"

#include <QComboBox>

void LimitDropDownHeight(QComboBox* combo)
{
    // The style sheet property is the one switch Qt offers for the style's
    // full-height pop-up; nothing else of the look is changed.
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}
