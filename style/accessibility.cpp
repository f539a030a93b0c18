/*
 * Hooks the module's controls into Qt's accessibility through one factory that goes by class name.
 * Qt asks it again for each base class until one answers, so a class derived from one of these
 * controls is matched too and the casts still hold. A combo box is claimed only when its dynamic
 * property carries the mark.
 */
#include "style/accessibility.h"

#include "style/accessible_color_popup.h"
#include "style/accessible_fields.h"
#include "style/color_picker.h"
#include "style/color_popup.h"
#include "style/spin_button.h"

#include <QAccessible>
#include <QComboBox>

namespace {

const char kNamedList[] = "halyardNamedList";

// Asked for each class of an object's hierarchy, the most derived first.
QAccessibleInterface* StyleInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("CColorPopup"))
        return new CAccessibleColorPopup(static_cast<CColorPopup*>(object));
    if (className == QLatin1String("CColorPicker"))
        return new CAccessibleColorPicker(static_cast<CColorPicker*>(object));
    if (className == QLatin1String("CSpinEdit"))
        return new CAccessibleSpinEdit(static_cast<CSpinEdit*>(object));
    if (className == QLatin1String("QComboBox") && object->property(kNamedList).toBool())
        return new CAccessibleList(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

void InstallStyleAccessibility()
{
    QAccessible::installFactory(&StyleInterface);
}

void ReadAsNamedList(QComboBox* list)
{
    // Qt skips a factory it already holds, so repeated calls add it once.
    InstallStyleAccessibility();
    list->setProperty(kNamedList, true);
}
