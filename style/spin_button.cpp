/*
 * Steps the integer in a line edit by two arrow buttons or the Up and Down keys. Both routes end
 * in Step, which reads the buddy's text, works out the next number and writes it back as text; the
 * number is kept nowhere else. The edit's textChanged signal then brings the arrows up to date
 * and, in a CSpinEdit, reports the new value to assistive technology. Stepping does nothing until
 * SetBuddy has supplied an edit, while SetRange may be called before or after that.
 */
#include "style/spin_button.h"

#include "style/accessibility.h"
#include "style/data_exchange.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // While an arrow is held down, auto-repeat keeps emitting clicked, and so keeps stepping.
    // Having no focus policy, the arrow leaves the focus in the edit when it is clicked.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}

} // namespace

CSpinEdit::CSpinEdit(QWidget* parent) : QLineEdit(parent)
{
    InstallStyleAccessibility();
    // The spin box's value is the edit's integer: it changes with the text.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!QAccessible::isActive())
            return;
        int value = 0;
        // A text that is no integer, such as an empty one, is reported as an invalid QVariant, so
        // it is not mistaken for 0.
        QAccessibleValueChangeEvent event(this, ParseIntegerText(text, &value) ? QVariant(value) : QVariant());
        QAccessible::updateAccessibility(&event);
    });
}

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_pUp = MakeArrow(this, Qt::UpArrow);
    m_pDown = MakeArrow(this, Qt::DownArrow);
    m_pUp->setAccessibleName(QStringLiteral("Up"));
    m_pDown->setAccessibleName(QStringLiteral("Down"));
    const int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m_pUp->setFixedWidth(width);
    m_pDown->setFixedWidth(width);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pUp);
    layout->addWidget(m_pDown);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(m_pUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

void CSpinButtonCtrl::SetBuddy(QLineEdit* buddy)
{
    if (m_pBuddy != nullptr)
        m_pBuddy->removeEventFilter(this);
    // The back pointer is cleared only if it still names this control: another spin button may
    // have taken the edit over since, and its link must stay.
    if (auto* edit = qobject_cast<CSpinEdit*>(m_pBuddy); edit != nullptr && edit->m_pSpin == this)
        edit->m_pSpin = nullptr;
    m_pBuddy = buddy;
    if (auto* edit = qobject_cast<CSpinEdit*>(buddy))
        edit->m_pSpin = this;
    if (m_pBuddy != nullptr) {
        m_pBuddy->installEventFilter(this);
        connect(m_pBuddy, &QLineEdit::textChanged, this, &CSpinButtonCtrl::UpdateArrows);
        setFixedHeight(m_pBuddy->sizeHint().height());
    }
    UpdateArrows();
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    UpdateArrows();
}

void CSpinButtonCtrl::Step(int steps)
{
    if (m_pBuddy == nullptr || steps == 0)
        return;
    int value = m_nLower;
    const bool number = ParseIntegerText(m_pBuddy->text(), &value);
    // Stands when the text is no integer: a step in either direction then writes the lower bound.
    int next = m_nLower;
    // A number outside the range moves only towards it, and lands on the nearer bound whatever the
    // step: with a range of 0 to 100, 250 goes to 100 on Down and stays on Up.
    if (number && value > m_nUpper) {
        if (steps > 0)
            return;
        next = m_nUpper;
    } else if (number && value < m_nLower) {
        if (steps < 0)
            return;
        next = m_nLower;
    } else if (number) {
        // Added as long long because INT_MAX + 1 would overflow an int before the clamp could act.
        // std::clamp needs the lower bound to be no greater than the upper.
        next = static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + steps, m_nLower, m_nUpper));
    }
    m_pBuddy->setText(QString::number(next));
}

void CSpinButtonCtrl::UpdateArrows()
{
    int value = 0;
    // Without a number both arrows stay enabled, since Step can still write the lower bound.
    if (m_pBuddy == nullptr || !ParseIntegerText(m_pBuddy->text(), &value)) {
        m_pUp->setEnabled(m_pBuddy != nullptr);
        m_pDown->setEnabled(m_pBuddy != nullptr);
        return;
    }
    // These tests match Step for numbers outside the range too: at 250 in 0 to 100 only Down is
    // enabled.
    m_pUp->setEnabled(value < m_nUpper);
    m_pDown->setEnabled(value > m_nLower);
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pBuddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed even when Step changed nothing at a bound, so the edit does not
            // see it. While this control is disabled the keys go on to the edit.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
