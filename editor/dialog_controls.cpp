#include "editor/dialog_controls.h"

#include <QComboBox>
#include <QLineEdit>

namespace halyard::editor {

QString WithoutMnemonic(const QString& label)
{
    QString plain;
    plain.reserve(label.size());
    for (qsizetype i = 0; i < label.size(); ++i) {
        // Stepping over the mark takes the next character unexamined, so the second "&" of a pair
        // is not read as another mark; a single "&" at the end is dropped.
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
    const QString name = AccessibleLabel(label->text());
    control->setAccessibleName(name);
    // The field inside an editable list is what a screen reader reaches
    // when the list has the focus: it reads as the list.
    if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && list->lineEdit() != nullptr)
        list->lineEdit()->setAccessibleName(name);
}

} // namespace halyard::editor
