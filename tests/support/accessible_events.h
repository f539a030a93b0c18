// Qt's accessibility switched on for the length of a test, with the events
// it sends collected as a screen reader would receive them: the object,
// the child, and the name, description and expanded state of the interface
// they point at, read when the event arrives.
//
// QAccessible::setActive only tells the observers; whether Qt sends events
// at all is the platform's accessibility's state, which on the offscreen
// platform nothing else switches on.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

namespace halyard::test {

struct AccessibleEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    int child;
    QString name;
    QString description;
    QVariant value; // of a value change
    bool expandedChanged = false; // of a state change
    bool expanded = false;
};

class AccessibleEvents {
public:
    AccessibleEvents()
    {
        Current() = this;
        QAccessible::installUpdateHandler(&Record);
        SetActive(true);
    }
    ~AccessibleEvents()
    {
        SetActive(false);
        QAccessible::installUpdateHandler(nullptr);
        Current() = nullptr;
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    // The events of one type, in order; `object` narrows them to one object.
    std::vector<AccessibleEvent> Of(QAccessible::Event type, const QObject* object = nullptr) const
    {
        std::vector<AccessibleEvent> found;
        for (const AccessibleEvent& event : events) {
            if (event.type == type && (object == nullptr || event.object == object))
                found.push_back(event);
        }
        return found;
    }

    void Clear() { events.clear(); }

    // Whether the platform has an accessibility that can be switched on.
    static bool Available() { return QGuiApplicationPrivate::platformIntegration()->accessibility() != nullptr; }

    std::vector<AccessibleEvent> events;

private:
    static void SetActive(bool active)
    {
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(active);
        QAccessible::setActive(active);
    }
    static AccessibleEvents*& Current()
    {
        static AccessibleEvents* current = nullptr;
        return current;
    }
    static void Record(QAccessibleEvent* event)
    {
        AccessibleEvents* self = Current();
        if (self == nullptr)
            return;
        AccessibleEvent kept{event->type(), event->object(), event->child(), {}, {}, {}};
        if (event->type() == QAccessible::ValueChanged)
            kept.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        if (event->type() == QAccessible::StateChanged)
            kept.expandedChanged = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().expanded;
        if (QAccessibleInterface* iface = event->accessibleInterface()) {
            kept.name = iface->text(QAccessible::Name);
            kept.description = iface->text(QAccessible::Description);
            kept.expanded = iface->state().expanded;
        }
        self->events.push_back(kept);
    }
};

} // namespace halyard::test
