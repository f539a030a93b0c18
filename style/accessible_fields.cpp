/*
 * Adapts three kinds of field to Qt's accessibility by overriding what QAccessibleWidget would say
 * and passing the rest on to it. Each interface keeps no state: it casts widget() back to its
 * control and reads or changes that control directly, so its answers follow the field as the user
 * edits it. Queries arrive through text(), state() and the child methods; requests arrive through
 * doAction() or, for the number field, through the value and text interfaces that interface_cast()
 * hands out.
 */
#include "style/accessible_fields.h"

#include "style/color_picker.h"
#include "style/color_words.h"
#include "style/data_exchange.h"
#include "style/spin_button.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

CAccessibleColorPicker::CAccessibleColorPicker(CColorPicker* picker) : QAccessibleWidget(picker, QAccessible::Button) {}

CColorPicker* CAccessibleColorPicker::Picker() const
{
    return static_cast<CColorPicker*>(widget());
}

QString CAccessibleColorPicker::text(QAccessible::Text t) const
{
    switch (t) {
    // The base class takes the name from the widget's accessible name or its label; a button with
    // neither is named by its own text.
    case QAccessible::Name: {
        const QString name = QAccessibleWidget::text(t);
        return name.isEmpty() ? Picker()->text() : name;
    }
    case QAccessible::Value:
        return ColorInWords(Picker()->GetColor());
    // Answered here because the base class would fall back to the tooltip when the description is
    // empty.
    case QAccessible::Description:
        return Picker()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State CAccessibleColorPicker::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.hasPopup = true;
    s.pressed = Picker()->IsActive();
    return s;
}

QStringList CAccessibleColorPicker::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // The press action goes first in the list, ahead of the base class's own, and is offered only
    // while the button can be pressed. doAction() repeats the check, since the button may have
    // been disabled after the names were read.
    if (Picker()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void CAccessibleColorPicker::doAction(const QString& actionName)
{
    // click() takes the button's ordinary path, so its signals go out as they do for a user's
    // click.
    if (actionName == pressAction() && Picker()->isEnabled())
        Picker()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

CAccessibleSpinEdit::CAccessibleSpinEdit(CSpinEdit* edit) : QAccessibleWidget(edit, QAccessible::SpinBox) {}

CSpinEdit* CAccessibleSpinEdit::Edit() const
{
    return static_cast<CSpinEdit*>(widget());
}

// Qt casts the returned void pointer straight to the interface type it asked for. With several
// base classes those parts lie at different addresses, so each static_cast is needed to move the
// pointer to the right one.
void* CAccessibleSpinEdit::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString CAccessibleSpinEdit::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Edit()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State CAccessibleSpinEdit::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !Edit()->isReadOnly();
    s.readOnly = Edit()->isReadOnly();
    s.selectableText = true;
    return s;
}

QVariant CAccessibleSpinEdit::currentValue() const
{
    int value = 0;
    // The text can be empty or half typed, so a failed parse gives an invalid QVariant rather than
    // a misleading 0.
    return ParseIntegerText(Edit()->text(), &value) ? QVariant(value) : QVariant();
}

void CAccessibleSpinEdit::setCurrentValue(const QVariant& value)
{
    // A value that does not convert to an integer leaves the text untouched, and so does a
    // read-only edit.
    bool ok = false;
    const int number = value.toInt(&ok);
    if (ok && !Edit()->isReadOnly())
        Edit()->setText(QString::number(number));
}

QVariant CAccessibleSpinEdit::maximumValue() const
{
    // The range belongs to the spin button; an edit without one reports no limit, as an invalid
    // QVariant.
    const CSpinButtonCtrl* spin = Edit()->Spin();
    return spin != nullptr ? QVariant(spin->GetUpper()) : QVariant();
}

QVariant CAccessibleSpinEdit::minimumValue() const
{
    const CSpinButtonCtrl* spin = Edit()->Spin();
    return spin != nullptr ? QVariant(spin->GetLower()) : QVariant();
}

QVariant CAccessibleSpinEdit::minimumStepSize() const
{
    return 1;
}

void CAccessibleSpinEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so 0 is the only index with an answer; otherwise both
    // offsets stay 0.
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int CAccessibleSpinEdit::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void CAccessibleSpinEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void CAccessibleSpinEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Edit()->deselect();
}

void CAccessibleSpinEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The interface gives a start and an end, the line edit takes a start and a length: offsets 2
    // to 5 become setSelection(2, 3), which covers characters 2, 3 and 4.
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int CAccessibleSpinEdit::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void CAccessibleSpinEdit::setCursorPosition(int position)
{
    Edit()->setCursorPosition(position);
}

QString CAccessibleSpinEdit::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive here too, so 2 to 5 returns three characters.
    return Edit()->text().mid(startOffset, endOffset - startOffset);
}

int CAccessibleSpinEdit::characterCount() const
{
    return static_cast<int>(Edit()->text().size());
}

QRect CAccessibleSpinEdit::characterRect(int) const
{
    return QRect();
}

int CAccessibleSpinEdit::offsetAtPoint(const QPoint& point) const
{
    // The point comes in screen coordinates and must be made relative to the edit before it can be
    // matched to a cursor position.
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void CAccessibleSpinEdit::scrollToSubstring(int, int) {}

// Reports the whole text as a single run without attributes, whichever offset is asked for.
QString CAccessibleSpinEdit::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

CAccessibleList::CAccessibleList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* CAccessibleList::List() const
{
    return static_cast<QComboBox*>(widget());
}

QString CAccessibleList::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return List()->lineEdit() != nullptr ? List()->lineEdit()->text() : List()->currentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State CAccessibleList::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // Expanded and collapsed are both derived from the view's visibility, so they cannot
    // contradict each other.
    s.expanded = List()->view()->isVisible();
    s.collapsed = !s.expanded;
    s.editable = List()->isEditable();
    return s;
}

// The popup list first, then the field of an editable list.
QList<QObject*> CAccessibleList::Children() const
{
    // childCount(), child() and indexOfChild() all go through this list, so its order defines the
    // child indexes: the view is 0 and the field, when there is one, is 1.
    QList<QObject*> children{List()->view()};
    if (List()->lineEdit() != nullptr)
        children.append(List()->lineEdit());
    return children;
}

int CAccessibleList::childCount() const
{
    return static_cast<int>(Children().size());
}

QAccessibleInterface* CAccessibleList::child(int index) const
{
    const QList<QObject*> children = Children();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
}

int CAccessibleList::indexOfChild(const QAccessibleInterface* child) const
{
    // Matches by the QObject behind the interface, not by the interface's address; an object that
    // is not among the children gives -1.
    return child != nullptr ? static_cast<int>(Children().indexOf(child->object())) : -1;
}

QStringList CAccessibleList::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // As with the colour button, opening the list comes first and is offered only while the
    // control is enabled; doAction() checks that again.
    if (List()->isEnabled())
        names.prepend(showMenuAction());
    return names;
}

void CAccessibleList::doAction(const QString& actionName)
{
    if (actionName == showMenuAction() && List()->isEnabled())
        List()->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}
