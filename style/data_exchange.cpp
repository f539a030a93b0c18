/*
 * Moves values between a page's variables and the controls found by id, in the direction that
 * m_bSaveAndValidate gives. Each DDX_ function first asks for its control and returns without
 * touching its variable when it gets null, which is how one failure silences the rest of a saving
 * pass. An edit's text is parsed before the variable is written, so a rejected text leaves the old
 * value in place.
 */
#include "style/data_exchange.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

const char CDataExchange::kMessageName[] = "integerMessage";

QWidget* CDataExchange::PrepareCtrl(int nIDC)
{
    if (m_bFailed || m_pDlgWnd == nullptr)
        return nullptr;
    m_pLastControl = m_pDlgWnd->findChild<QWidget*>(QString::number(nIDC));
    return m_pLastControl;
}

void CDataExchange::Fail(const QString& message)
{
    // Returns before m_bFailed is set, so the later controls of the pass are still exchanged and
    // Failed() stays false.
    if (m_failures == kKeepWhatFails)
        return;
    m_bFailed = true;
    QWidget* window = m_pDlgWnd->window();
    QString caption = window->windowTitle();
    if (caption.isEmpty())
        caption = QGuiApplication::applicationDisplayName();
    QMessageBox box(QMessageBox::Warning, caption, message, QMessageBox::Ok, m_pDlgWnd);
    box.setObjectName(QLatin1String(kMessageName));
    box.exec();
    // Comes after exec() has returned, since the modal box holds the focus while it is open.
    if (m_pLastControl != nullptr) {
        m_pLastControl->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(m_pLastControl))
            edit->selectAll();
    }
}

bool ParseIntegerText(const QString& text, int* value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // Nothing but an optional sign and ASCII digits between the blanks; a
    // number too large for an int is no integer rather than another number.
    for (int i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        // A sign counts only in first place: "-5" passes and "1-2" does not. A lone "-" gets
        // through this loop and is turned down by toInt.
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-'))))
            return false;
    }
    bool ok = false;
    const int result = trimmed.toInt(&ok, 10);
    // On failure *value is left as it was, so a caller can preset its fallback there.
    if (ok)
        *value = result;
    return ok;
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    auto* edit = pDX->PrepareCtrlAs<QLineEdit>(nIDC);
    if (edit == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    int result = 0;
    if (!ParseIntegerText(edit->text(), &result)) {
        pDX->Fail(QStringLiteral("Please enter an integer."));
        return;
    }
    value = result;
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    auto* combo = pDX->PrepareCtrlAs<QComboBox>(nIDC);
    if (combo == nullptr)
        return;
    // An index outside the list does not survive a round trip: with 3 entries, 3 loads as no
    // selection, and saving that gives -1.
    if (pDX->m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    auto* button = pDX->PrepareCtrlAs<QAbstractButton>(nIDC);
    if (button == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = button->isChecked() ? 1 : 0;
    else
        button->setChecked(value != 0);
}
