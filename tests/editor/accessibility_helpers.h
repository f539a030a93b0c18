// What assistive technology sees of the editor, read through Qt's own
// accessibility interfaces: the events Qt sends (support/accessible_events.h)
// and the objects that a screen reader walks.
#pragma once

#include "support/accessible_events.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

namespace halyard::test {

// What a screen reader reads of one object.
struct Spoken {
    std::string name;
    QAccessible::Role role;
    std::string value;
};

inline Spoken Speak(QAccessibleInterface* iface)
{
    return {iface->text(QAccessible::Name).toStdString(), iface->role(),
            iface->text(QAccessible::Value).toStdString()};
}

inline Spoken Speak(QObject* object)
{
    return Speak(QAccessible::queryAccessibleInterface(object));
}

// Calls visit for every object below root, depth first, as a screen
// reader walks them; objects Qt marks invisible are skipped with all below.
inline void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child == nullptr || child->state().invisible)
            continue;
        visit(child);
        Walk(child, visit);
    }
}

// The focusable controls below root that a user can reach with Tab: shown,
// enabled or not, with a focus policy that takes Tab.
inline QList<QWidget*> FocusableControls(QWidget* root)
{
    QList<QWidget*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (widget->isVisibleTo(root) && (widget->focusPolicy() & Qt::TabFocus) && widget->focusProxy() == nullptr &&
            widget->window() == root->window())
            controls.append(widget);
    return controls;
}

} // namespace halyard::test
