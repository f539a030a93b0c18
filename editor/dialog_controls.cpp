/*
 * Strips mnemonic marks from label texts and ties labels to the controls they name.
 */
#include "editor/dialog_controls.h"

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

void SetBuddy(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    control->setAccessibleName(WithoutMnemonic(label->text()));
}

} // namespace halyard::editor
