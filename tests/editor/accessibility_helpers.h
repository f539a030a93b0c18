// What assistive technology sees of the editor, read through Qt's own
// accessibility interfaces: the platform's accessibility switched on (the
// offscreen platform has it, off until a screen reader would ask), the
// events Qt sends collected, and the objects that a screen reader walks.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <functional>
#include <string>

namespace halyard::test {

// One event as a screen reader hears it: its kind, the object's name and,
// for a state change, whether the expanded state changed and to what.
struct HeardEvent {
    QAccessible::Event type;
    QObject* object;
    QString name;
    bool expandedChanged = false;
    bool expanded = false;
};

// Switches accessibility on and collects every event while it lives.
class AccessibilityEvents {
public:
    AccessibilityEvents()
    {
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
        s_current = this;
        QAccessible::installUpdateHandler(&Heard);
    }
    ~AccessibilityEvents()
    {
        QAccessible::installUpdateHandler(nullptr);
        s_current = nullptr;
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    static bool Available() { return QGuiApplicationPrivate::platformIntegration()->accessibility() != nullptr; }

    QList<HeardEvent> events;
    void Clear() { events.clear(); }
    QList<HeardEvent> Of(QAccessible::Event type) const
    {
        QList<HeardEvent> found;
        for (const HeardEvent& event : events)
            if (event.type == type)
                found.append(event);
        return found;
    }

private:
    static void Heard(QAccessibleEvent* event)
    {
        if (s_current == nullptr)
            return;
        HeardEvent heard{event->type(), event->object(), QString()};
        if (QAccessibleInterface* iface = event->accessibleInterface()) {
            heard.name = iface->text(QAccessible::Name);
            heard.expanded = iface->state().expanded;
        }
        if (event->type() == QAccessible::StateChanged)
            heard.expandedChanged = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().expanded;
        s_current->events.append(heard);
    }
    static inline AccessibilityEvents* s_current = nullptr;
};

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
