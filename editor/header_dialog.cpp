/*
 * Asks for the text and icon of a menu header. The caller fills the public members after
 * construction, and the first showing copies them into the controls. The icon member follows each
 * choice in the picker at once, while the text member is written only on OK.
 */
#include "editor/header_dialog.h"

#include "editor/dialog_controls.h"
#include "platform/qt/text_qt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using halyard::editor::IdName;
using halyard::editor::SetBuddy;
using halyard::platform::FromQString;
using halyard::platform::ToQString;

CHeaderDialog::CHeaderDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(IdName(kTemplateId));
    setWindowTitle(QStringLiteral("Add Header"));
    setModal(true);

    auto* group = new QGroupBox(QStringLiteral("Header"), this);
    auto* form = new QFormLayout(group);
    m_pText = new QLineEdit(group);
    m_pText->setObjectName(IdName(kTextId));
    auto* textLabel = new QLabel(QStringLiteral("Te&xt:"), group);
    SetBuddy(textLabel, m_pText);
    form->addRow(textLabel, m_pText);
    // The combo is a member, so it is destroyed before QDialog deletes its child widgets. It then
    // takes itself off the group's list of children and is not deleted twice.
    m_iconCombo.setParent(group);
    auto* iconLabel = new QLabel(QStringLiteral("&Icon:"), group);
    SetBuddy(iconLabel, &m_iconCombo);
    form->addRow(iconLabel, &m_iconCombo);

    auto* buttons = new QDialogButtonBox(this);
    m_pOk = buttons->addButton(QDialogButtonBox::Ok);
    m_pOk->setObjectName(IdName(halyard::editor::kIdOk));
    m_pOk->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(IdName(halyard::editor::kIdCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &CHeaderDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CHeaderDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    setMinimumWidth(320);

    // activated comes only from a choice by the user, so filling the picker does not overwrite
    // m_strIcon.
    connect(&m_iconCombo, &QComboBox::activated, this, &CHeaderDialog::OnIconChange);
}

void CHeaderDialog::setVisible(bool visible)
{
    // Runs before the dialog appears and only once, so hiding and showing it again keeps what was
    // typed.
    if (visible && !m_bInitialized) {
        m_bInitialized = true;
        OnInitDialog();
    }
    QDialog::setVisible(visible);
}

void CHeaderDialog::OnInitDialog()
{
    m_pText->setText(ToQString(m_strText));
    if (!m_strCaption.IsEmpty())
        setWindowTitle(ToQString(m_strCaption));
    m_iconCombo.FillIconPicker(m_strIcon);
    m_pText->setFocus();
}

void CHeaderDialog::OnIconChange()
{
    m_strIcon = m_iconCombo.GetSelectedIcon();
}

void CHeaderDialog::accept()
{
    m_strText = FromQString(m_pText->text());
    QDialog::accept();
}
