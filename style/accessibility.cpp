#include "style/accessibility.h"

#include "style/accessible_color_popup.h"
#include "style/accessible_fields.h"
#include "style/color_picker.h"
#include "style/color_popup.h"
#include "style/spin_button.h"
#include "style/style_page.h"

#include <QAccessible>
#include <QComboBox>

namespace {

bool IsOnStylePage(const QObject* object)
{
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (qobject_cast<const CStylePage*>(o) != nullptr)
            return true;
    }
    return false;
}

// Asked for each class of an object's hierarchy, the most derived first.
QAccessibleInterface* StyleInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("CColorPopup"))
        return new CAccessibleColorPopup(static_cast<CColorPopup*>(object));
    if (className == QLatin1String("CColorPicker"))
        return new CAccessibleColorPicker(static_cast<CColorPicker*>(object));
    if (className == QLatin1String("CSpinEdit"))
        return new CAccessibleSpinEdit(static_cast<CSpinEdit*>(object));
    // Qt names a list by its current entry on this platform; the page's
    // lists are named by what they set.
    if (className == QLatin1String("QComboBox") && IsOnStylePage(object))
        return new CAccessibleList(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

void InstallStyleAccessibility()
{
    QAccessible::installFactory(&StyleInterface);
}
