/*
 * Moves a dialog's child controls as the dialog changes size. InitResizing fills m_anchors with
 * one record for each control it finds, and resizeEvent goes through these records, letting
 * AnchoredRect work out each new rectangle from the change in size. The controls must therefore be
 * named and placed, and the dialog must have its opening size, before InitResizing is called;
 * until then m_anchors is empty and a resize moves nothing. A change of window state only shows or
 * hides the grip.
 */
#include "editor/resizable_dialog.h"

#include "editor/dialog_controls.h"

#include <QEvent>
#include <QResizeEvent>
#include <QSizeGrip>

using halyard::editor::AnchoredRect;
using halyard::editor::AnchorPair;
using halyard::editor::kAnchorLayoutBits;
using halyard::editor::kAnchorRepaint;

namespace {

// The right and bottom edges are exclusive here, while QRect::right() is left plus width minus
// one: a control at left 10, 50 wide, gives right 60, not 59. With right() and bottom(), each trip
// through ToRect and ToQRect would shrink the control by a pixel.
RECT ToRect(const QRect& rect)
{
    RECT result;
    result.left = rect.left();
    result.top = rect.top();
    result.right = rect.left() + rect.width();
    result.bottom = rect.top() + rect.height();
    return result;
}

QRect ToQRect(const RECT& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

const AnchorPair kNoAnchors[] = {{-1, 0}};

} // namespace

CResizableDialog::CResizableDialog(QWidget* parent) : QDialog(parent) {}

const AnchorPair* CResizableDialog::GetAnchorMap() const
{
    return kNoAnchors;
}

void CResizableDialog::InitResizing(bool bShowGrip, bool bLimitToInitialSize, Qt::WindowFlags styles)
{
    // Qt hides a widget when its window flags are set, so they are left alone when none is
    // missing.
    if ((windowFlags() & styles) != styles)
        setWindowFlags(windowFlags() | styles);

    m_anchors.RemoveAll();
    m_sizeMinTrack = QSize(-1, -1);
    m_sizeInitial = size();
    m_bGripShown = false;

    const QString gripName = halyard::editor::IdName(kGripId);
    if (bShowGrip && findChild<QWidget*>(gripName, Qt::FindDirectChildrenOnly) == nullptr) {
        m_wndGrip = new QSizeGrip(this);
        m_wndGrip->setObjectName(gripName);
        const QSize grip = m_wndGrip->sizeHint();
        m_wndGrip->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
        m_bGripShown = true;
        CAnchorRecord record;
        record.nId = kGripId;
        record.dwFlags = kGripFlags;
        record.rc = ToRect(m_wndGrip->geometry());
        record.pWnd = m_wndGrip;
        m_anchors.Add(record);
    }

    if (bLimitToInitialSize) {
        m_sizeMinTrack = size();
        setMinimumSize(m_sizeMinTrack);
    }

    for (const AnchorPair* pair = GetAnchorMap(); pair != nullptr && !(pair->nId == -1 && pair->dwFlags == 0); ++pair) {
        if (pair->nId == -1)
            continue; // the marks around a proportional group, which no dialog here declares
        QWidget* control = findChild<QWidget*>(halyard::editor::IdName(pair->nId), Qt::FindDirectChildrenOnly);
        if (control == nullptr)
            continue;
        CAnchorRecord record;
        record.nId = pair->nId;
        record.dwFlags = pair->dwFlags;
        record.rc = ToRect(control->geometry());
        record.pWnd = control;
        m_anchors.Add(record);
    }
}

void CResizableDialog::ShowGripForState()
{
    if (!m_bGripShown || m_wndGrip == nullptr)
        return;
    if (isMaximized())
        m_wndGrip->hide();
    else if (!isMinimized())
        m_wndGrip->show();
}

void CResizableDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        ShowGripForState();
}

void CResizableDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ShowGripForState();
    if (isMinimized() || m_anchors.IsEmpty())
        return;
    // The differences are against the size at InitResizing, not the previous resize, so no error
    // builds up: opened 600 wide and now 680, dx is 80 however many steps the drag took.
    const int dx = event->size().width() - m_sizeInitial.width();
    const int dy = event->size().height() - m_sizeInitial.height();
    for (INT_PTR i = 0; i < m_anchors.GetSize(); ++i) {
        const CAnchorRecord& record = m_anchors[i];
        if ((record.dwFlags & kAnchorLayoutBits) == 0 || record.pWnd.isNull())
            continue;
        const RECT rect = AnchoredRect(record.dwFlags, record.rc, ToRect(record.pWnd->geometry()), dx, dy);
        record.pWnd->setGeometry(ToQRect(rect));
        if ((record.dwFlags & kAnchorRepaint) != 0)
            record.pWnd->update();
    }
    update();
}
