// CThemeWrapper: what the colour button needs to draw its drop-down arrow
// in the current visual style. On Qt a window is themed when its style is
// one of the themed styles, that is anything but the classic "Windows"
// style; theme data exists for the "COMBOBOX" class only, whose drop-down
// button part is drawn by the style's own combo box. One theme handle is
// kept open, for one window and class list, and handed out again while the
// same window and classes are asked for.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class QPainter;
class QRect;
class QStyle;

// A theme handle; 0 is none.
using HTHEME = std::uintptr_t;

// The combo box's drop-down button part and its states.
constexpr int CP_DROPDOWNBUTTON = 1;
constexpr int CBXS_NORMAL = 1;
constexpr int CBXS_HOT = 2;
constexpr int CBXS_PRESSED = 3;
constexpr int CBXS_DISABLED = 4;

class CThemeWrapper {
public:
    CThemeWrapper() = default;
    ~CThemeWrapper();
    CThemeWrapper(const CThemeWrapper&) = delete;
    CThemeWrapper& operator=(const CThemeWrapper&) = delete;

    // Whether the application's style is a themed one.
    bool IsAppThemed() const;

    // Theme data of a class list ("COMBOBOX", or several names joined by
    // ";") for a window, 0 when the window's style is not themed or none of
    // the classes has theme data. An empty list stands for the window's own
    // class name.
    HTHEME OpenThemeData(QWidget* window, const QString& classList);

    // Draws a part in a state with the open theme data; false when none is
    // open or the part is not one the class has.
    bool DrawThemeBackground(QPainter* painter, int part, int state, const QRect& rect, const QRect* clip) const;

    // Forgets the open theme data.
    void CloseThemeData();

    // Whether a style draws themed controls.
    static bool IsThemedStyle(const QStyle* style);

private:
    HTHEME m_hTheme = 0;
    QPointer<QWidget> m_pWindow;
    QString m_strClassList;
};
