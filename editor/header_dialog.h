// CHeaderDialog: "Add Header" (template 31049), which adds or edits a main
// item of the menu bar: its text (control 142) and its icon (the icon
// picker, control 5065). OK is always enabled.
//
// Contract for the caller:
//   CHeaderDialog dialog(parent);
//   dialog.m_strCaption = "Edit Header"; // empty keeps "Add Header"
//   dialog.m_strText = item.m_strText;
//   dialog.m_strIcon = item.m_strIcon;
//   if (dialog.exec() == QDialog::Accepted) read m_strText and m_strIcon.
// The icon name changes only when the user picks a row: a name the
// catalogue does not know shows "(None)" and comes back unchanged; picking
// "(None)" gives empty text. After Cancel the caller ignores the members.
#pragma once

#include "editor/icon_combo.h"
#include "platform/cstring.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class CHeaderDialog : public QDialog {
public:
    static constexpr int kTemplateId = 31049;
    static constexpr int kTextId = 142;

    explicit CHeaderDialog(QWidget* parent = nullptr);

    CIconCombo m_iconCombo;
    CString m_strText;
    CString m_strCaption;
    CString m_strIcon;

    // OK: the text is taken and the dialog closes.
    void accept() override;
    // The dialog's opening runs when it is first shown.
    void setVisible(bool visible) override;

private:
    void OnInitDialog();
    void OnIconChange();

    QLineEdit* m_pText = nullptr;
    QPushButton* m_pOk = nullptr;
    bool m_bInitialized = false;
};
