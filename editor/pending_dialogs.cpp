/*
 * Two small forms that edit text held in their public members. The caller sets the members and
 * shows the dialog; setVisible copies them into the edits, and accept copies the edits back.
 * Cancel goes through reject, so the members keep their old values. Members without an edit, such
 * as the icon, are not changed here.
 */
#include "editor/pending_dialogs.h"

#include "platform/qt/text_qt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

using halyard::platform::FromQString;
using halyard::platform::ToQString;

namespace {

QDialogButtonBox* OkCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // accept is virtual, so OK runs the derived class's version, which copies the edits back.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

CHeaderDialog::CHeaderDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("31049"));
    auto* form = new QFormLayout(this);
    m_pText = new QLineEdit(this);
    m_pText->setObjectName(QStringLiteral("142"));
    form->addRow(QStringLiteral("Te&xt:"), m_pText);
    form->addRow(OkCancel(this));
}

void CHeaderDialog::setVisible(bool visible)
{
    // Filled on showing and not in the constructor, because the caller sets the members after
    // construction. Hiding must not refill the edits.
    if (visible) {
        setWindowTitle(m_strCaption.IsEmpty() ? QStringLiteral("Add Header") : ToQString(m_strCaption));
        m_pText->setText(ToQString(m_strText));
    }
    QDialog::setVisible(visible);
}

void CHeaderDialog::accept()
{
    m_strText = FromQString(m_pText->text());
    QDialog::accept();
}

CLinkDialog::CLinkDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("31762"));
    auto* form = new QFormLayout(this);
    m_pText = new QLineEdit(this);
    m_pText->setObjectName(QStringLiteral("142"));
    m_pUrl = new QLineEdit(this);
    m_pUrl->setObjectName(QStringLiteral("5040"));
    form->addRow(QStringLiteral("Te&xt:"), m_pText);
    form->addRow(QStringLiteral("&URL:"), m_pUrl);
    form->addRow(OkCancel(this));
}

void CLinkDialog::setVisible(bool visible)
{
    if (visible) {
        setWindowTitle(m_bNew ? QStringLiteral("Add Link") : QStringLiteral("Edit Link"));
        m_pText->setText(ToQString(m_strText));
        m_pUrl->setText(ToQString(m_strUrl));
    }
    QDialog::setVisible(visible);
}

void CLinkDialog::accept()
{
    // Read before QDialog::accept, which ends the dialog and lets the caller go on to the members.
    m_strText = FromQString(m_pText->text());
    m_strUrl = FromQString(m_pUrl->text());
    QDialog::accept();
}
