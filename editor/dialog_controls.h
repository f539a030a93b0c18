// Small pieces every dialog of the editor uses: controls known by their
// numeric id (kept in decimal as the objectName), labels that are the
// buddies of their controls and name them for assistive technology.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace halyard::editor {

// The standard buttons' ids.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

inline QString IdName(int id)
{
    return QString::number(id);
}

// A label's text without its mnemonic marks: "Te&xt:" reads "Text:", and
// "&&" is one "&".
QString WithoutMnemonic(const QString& label);

// The name a label gives its control: its text without mnemonic marks and
// without the closing colon ("Te&xt:" names "Text").
QString AccessibleLabel(const QString& label);

// Makes label the buddy of control, so that its mnemonic reaches the
// control, and the control's accessible name (and that of an editable
// list's field) the label's name.
void SetBuddy(QLabel* label, QWidget* control);

} // namespace halyard::editor
