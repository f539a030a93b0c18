/*
 * Offers a small theme interface on top of Qt styles. OpenThemeData decides whether a window and
 * class list have theme data and records the handle, window and classes together.
 * DrawThemeBackground then paints through the recorded window's own style, so it needs a
 * successful open first and answers false without one. CloseThemeData clears the three members as
 * a unit and also runs on destruction.
 */
#include "style/theme_wrapper.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Every handle opened in the process has a number of its own, so that a
// handle reopened for another class is never mistaken for the first.
HTHEME s_nLastTheme = 0;

bool HasComboBoxClass(const QString& classList)
{
    // Each name must match as a whole once trimmed: "Button; combobox" matches, "ComboBoxEx" does
    // not.
    for (const QString& name : classList.split(QLatin1Char(';'))) {
        if (name.trimmed().compare(QLatin1String("COMBOBOX"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

CThemeWrapper::~CThemeWrapper()
{
    CloseThemeData();
}

bool CThemeWrapper::IsThemedStyle(const QStyle* style)
{
    return style != nullptr && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

bool CThemeWrapper::IsAppThemed() const
{
    // Without a QApplication there is no widget style to ask for, so the cast is tested before
    // style() is called.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr && IsThemedStyle(QApplication::style());
}

HTHEME CThemeWrapper::OpenThemeData(QWidget* window, const QString& classList)
{
    if (window == nullptr)
        return 0;
    const QString classes = classList.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : classList;
    if (m_hTheme != 0 && m_pWindow == window && classes.compare(m_strClassList, Qt::CaseInsensitive) == 0)
        return m_hTheme;

    // The old handle goes before the new request is checked, so a refused open leaves none open.
    CloseThemeData();
    if (!IsThemedStyle(window->style()) || !HasComboBoxClass(classes))
        return 0;
    m_hTheme = ++s_nLastTheme;
    m_pWindow = window;
    m_strClassList = classes;
    return m_hTheme;
}

bool CThemeWrapper::DrawThemeBackground(QPainter* painter, int part, int state, const QRect& rect, const QRect* clip) const
{
    // The QPointer turns null when the widget is destroyed while the handle stays non-zero, so
    // both are tested.
    if (m_hTheme == 0 || m_pWindow == nullptr || painter == nullptr || part != CP_DROPDOWNBUTTON)
        return false;
    QWidget* window = m_pWindow;
    QStyleOptionComboBox option;
    option.initFrom(window);
    option.rect = rect;
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_ComboBoxArrow;
    // initFrom copies the widget's live state; these flags are cleared so that the state argument
    // alone decides how the arrow looks.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On);
    option.state.setFlag(QStyle::State_Enabled, state != CBXS_DISABLED);
    if (state == CBXS_HOT)
        option.state |= QStyle::State_MouseOver;
    if (state == CBXS_PRESSED) {
        option.state |= QStyle::State_Sunken | QStyle::State_On;
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
    }
    painter->save();
    // Intersecting narrows a clip the caller has already set instead of replacing it, and
    // restore() brings the caller's clip back.
    if (clip != nullptr)
        painter->setClipRect(*clip, Qt::IntersectClip);
    window->style()->drawComplexControl(QStyle::CC_ComboBox, &option, painter, window);
    painter->restore();
    return true;
}

void CThemeWrapper::CloseThemeData()
{
    m_hTheme = 0;
    m_pWindow = nullptr;
    m_strClassList.clear();
}
