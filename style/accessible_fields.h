// The accessible interfaces of the Style page's fields:
// - a colour button is a button with a popup, named as its label names it;
//   its value is the colour in words ("White Smoke, #F5F5F5"); its
//   description is its own (the colour, and a text colour's contrast),
//   never its tooltip;
// - a number field (the edit of a spin pair) is a spin box: the edit's text
//   and selection, and a value with the spin's range;
// - a list is a combo box named by its label, its current entry as value,
//   where Qt on this platform would name it by that entry.
#pragma once

#include <QAccessibleWidget>

class CColorPicker;
class CSpinEdit;
class QComboBox;

class CAccessibleColorPicker : public QAccessibleWidget {
public:
    explicit CAccessibleColorPicker(CColorPicker* picker);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    CColorPicker* Picker() const;
};

class CAccessibleSpinEdit : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    explicit CAccessibleSpinEdit(CSpinEdit* edit);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // The edit's integer, or nothing while it holds none.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    CSpinEdit* Edit() const;
};

class CAccessibleList : public QAccessibleWidget {
public:
    explicit CAccessibleList(QComboBox* list);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    // The open list's view, as Qt's own combo box has it.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QComboBox* List() const;
    QList<QObject*> Children() const;
};
