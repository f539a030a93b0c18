// CColorPopup: the window that drops down below a colour picker button with
// the 140 named colours in a 14 x 10 grid (each cell's name as its tooltip)
// and a "More Colors..." box below that opens the colour dialog.
//
// It is a popup window (all mouse and key input goes to it while it is
// open) whose class is CColorPopup. Moving the pointer or an arrow key over
// the items makes one of them hot and reports PKM_CHANGED to the owner
// button; releasing the mouse button inside the popup, Enter or Space
// accept, releasing it outside, Escape or the application losing the
// activation cancel. The popup then reports PKM_ACCEPTED with the chosen
// colour or PKM_CANCELLED with the colour it started with, and goes away:
// the object owns itself and is deleted once its window has closed.
//
// Accepting on the custom box runs the colour dialog first. An end that
// arrives while that dialog is open (the application deactivated) sends
// its message at once; the dialog's own result follows when it closes,
// and only that end closes the popup.
//
// While it is open the popup holds the keyboard focus, and for assistive
// technology it is a list of its items (accessible_color_popup.h) whose
// hot item has the focus: each change of the hot item sends a focus event
// naming its colour. When it goes the focus returns to the button.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"
#include "style/color_grid.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class CColorPicker;

class CColorPopup : public QWidget {
    Q_OBJECT
public:
    // Opens at once at the screen position (moved to stay on the screen,
    // and off what the owner asks to keep visible),
    // starting from `clrStart`, reporting to `pOwner`. The caller keeps no
    // pointer: the popup deletes itself when it ends.
    CColorPopup(QPoint position, COLORREF clrStart, CColorPicker* pOwner, const CString& strCustomText);
    ~CColorPopup() override;

    int HotItem() const { return m_nHotItem; }
    int ChosenItem() const { return m_nChosenItem; }
    bool IsDialogOpen() const { return m_bDialogOpen; }
    const ColorGridLayout& Layout() const { return m_layout; }
    QString CustomText() const;
    CColorPicker* Owner() const { return m_pOwner; }

    // The picture of the popup as it paints itself, at a device pixel ratio.
    QImage Render(qreal dpr) const;

    // objectName of the colour dialog that "More Colors..." opens.
    static const char kColorDialogName[];

signals:
    // PKM_CHANGED, PKM_ACCEPTED or PKM_CANCELLED with its colour.
    void PopupMessage(UINT message, COLORREF clr);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ChangeHotItem(int item);
    void EndSelection(bool bAccept);
    bool RunColorDialog(COLORREF* pClr);
    void DrawItem(QPainter& painter, qreal dpr, int item) const;

    int m_nHotItem = kNoItem;
    int m_nChosenItem = kNoItem;
    CString m_strCustomText;
    ColorGridLayout m_layout;
    QRect m_rcWindow;
    COLORREF m_clrStart;
    COLORREF m_clrCurrent;
    QPointer<CColorPicker> m_pOwner;
    bool m_bDialogOpen = false;
    bool m_bEndedDuringDialog = false;
    bool m_bFinished = false;
};
