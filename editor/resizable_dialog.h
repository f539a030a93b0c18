// CResizableDialog: a dialog the user can resize by its border or by the
// size grip in its lower right corner, whose controls keep their anchors.
// A derived dialog places its controls, then calls InitResizing from its
// opening; GetAnchorMap names the anchored controls by id (their
// objectName), each with its flags (anchor_layout.h). The rectangles and the
// client size are taken once, at InitResizing, and every later layout is
// computed from them. The grip (id 59393) hides while the dialog is
// maximized; minimizing leaves the layout alone.
#pragma once

#include "editor/anchor_layout.h"
#include "platform/collections.h"
#include "platform/win_types.h"

#include <QDialog>
#include <QPointer>
#include <QSize>

class QSizeGrip;

class CResizableDialog : public QDialog {
public:
    static constexpr int kGripId = 59393;
    static constexpr DWORD kGripFlags = 0x401C;

    struct CAnchorRecord {
        int nId = 0;
        DWORD dwFlags = 0;
        RECT rc{};                // in client coordinates at InitResizing
        QPointer<QWidget> pWnd;   // the control, a child of the dialog
    };

    explicit CResizableDialog(QWidget* parent = nullptr);

    CArray<CAnchorRecord> m_anchors;
    QSizeGrip* m_wndGrip = nullptr;
    QSize m_sizeInitial{0, 0};
    QSize m_sizeMinTrack{-1, -1};
    bool m_bGripShown = false;

protected:
    // Adds the window flags the dialog lacks, records the client size and
    // the anchored controls' rectangles, makes the grip when asked and none
    // is there, and with bLimitToInitialSize lets the dialog grow but not
    // shrink below its present size.
    void InitResizing(bool bShowGrip, bool bLimitToInitialSize, Qt::WindowFlags styles);

    // The map of (control id, flags) pairs, ended by (-1, 0); ids without a
    // control are skipped. The base dialog anchors nothing.
    virtual const halyard::editor::AnchorPair* GetAnchorMap() const;

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowGripForState();
};
