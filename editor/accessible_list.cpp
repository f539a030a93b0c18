/*
 * Swaps in a custom accessible interface for combo boxes that carry a marker property.
 * ReadAsNamedList installs the factory NamedList and sets the property; when Qt later asks for the
 * list's interface, the factory finds the mark and returns a CAccessibleList. That object keeps no
 * state of its own and reads each answer from the widget at the moment of the call.
 */
#include "editor/accessible_list.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace halyard::editor {

namespace {

class CAccessibleList : public QAccessibleWidget {
public:
    explicit CAccessibleList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        // Only the value is answered here. The name falls through to QAccessibleWidget, which
        // takes the accessible name set on the widget.
        if (t == QAccessible::Value)
            return List()->isEditable() && List()->lineEdit() != nullptr ? List()->lineEdit()->text()
                                                                          : List()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = List()->isEditable();
        return state;
    }

    // The popup list first, then the field of an editable list.
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QObject*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr ? static_cast<int>(Children().indexOf(child->object())) : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            List()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
    QList<QObject*> Children() const
    {
        // child(), childCount() and indexOfChild() all count by this order, so they stay in step.
        QList<QObject*> children{List()->view()};
        if (List()->isEditable() && List()->lineEdit() != nullptr)
            children.append(List()->lineEdit());
        return children;
    }
};

const char kNamedList[] = "halyardNamedList";

QAccessibleInterface* NamedList(const QString& className, QObject* object)
{
    auto* list = qobject_cast<QComboBox*>(object);
    // Qt tries the class names up the object's inheritance, so a subclass of QComboBox arrives
    // under this name too. Null leaves the object to other factories.
    if (className != QLatin1String("QComboBox") || list == nullptr || !list->property(kNamedList).toBool())
        return nullptr;
    return new CAccessibleList(list);
}

} // namespace

void ReadAsNamedList(QComboBox* list)
{
    static const bool installed = [] {
        QAccessible::installFactory(&NamedList);
        return true;
    }();
    (void)installed;
    // Qt caches the interface it makes for an object, so a mark set after the first query would
    // come too late.
    list->setProperty(kNamedList, true);
}

} // namespace halyard::editor
