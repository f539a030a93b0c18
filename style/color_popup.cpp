/*
 * Shows the colour grid as a popup window, follows the pointer and the arrow keys, and reports the
 * colours passed over and the final choice through PopupMessage. The constructor lays out, places
 * and shows the window; after that both kinds of input go through ChangeHotItem, which updates
 * m_nHotItem and, for a cell, m_clrCurrent. EndSelection is the way out for a release, a key, a
 * lost activation or a close, and m_bFinished makes it end just once. With the custom box hot an
 * acceptance first runs the colour dialog, during which m_bDialogOpen keeps the popup from
 * closing.
 */
#include "style/color_popup.h"

#include "platform/qt/color_qt.h"
#include "style/accessibility.h"
#include "style/accessible_color_popup.h"
#include "style/color_messages.h"
#include "style/color_picker.h"
#include "style/contrast.h"
#include "style/device_pixels.h"
#include "style/named_colors.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

using halyard::platform::ToColorRef;
using halyard::platform::ToQColor;

const char CColorPopup::kColorDialogName[] = "ColorDialog";

namespace {

// The hot and chosen look, fixed whatever the system colours.
const QColor kHighlightFill(252, 241, 194);
const QColor kHighlightFrame(242, 149, 54);

QScreen* ScreenFor(const QWidget* owner, QPoint position)
{
    // screenAt gives null for a point off every screen, as below a button at the desktop's lower
    // edge; the owner's screen comes next and the primary one last.
    if (QScreen* screen = QGuiApplication::screenAt(position))
        return screen;
    if (owner != nullptr && owner->screen() != nullptr)
        return owner->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

CColorPopup::CColorPopup(QPoint position, COLORREF clrStart, CColorPicker* pOwner, const CString& strCustomText)
    : QWidget(pOwner, Qt::Popup),
      m_strCustomText(strCustomText),
      m_clrStart(clrStart),
      m_clrCurrent(clrStart),
      m_pOwner(pOwner)
{
    InstallStyleAccessibility();
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    const QString owner = pOwner != nullptr ? pOwner->accessibleName() : QString();
    setAccessibleName(owner.isEmpty() ? QStringLiteral("Colours") : QStringLiteral("Colours for %1").arg(owner));
    // Without tracking, moves would arrive only while a mouse button is held, and no cell would
    // light up under a bare pointer.
    setMouseTracking(true);
    if (pOwner != nullptr)
        connect(this, &CColorPopup::PopupMessage, pOwner, &CColorPicker::OnPopupMessage);

    const int margin = pOwner != nullptr ? pOwner->EdgeSize() : std::max(1, style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    const QSize text = fontMetrics().size(Qt::TextSingleLine, CustomText());
    m_layout = LayoutColorGrid(margin, text);
    const QScreen* screen = ScreenFor(pOwner, position);
    // With no screen at all the popup's own rectangle serves as the screen, so FitOnScreen leaves
    // it where it is.
    const QRect screenRect = screen != nullptr ? screen->geometry() : QRect(position, m_layout.window);
    m_rcWindow = FitOnScreen(QRect(position, m_layout.window), screenRect, pOwner != nullptr ? pOwner->height() : 0);
    if (pOwner != nullptr)
        m_rcWindow = KeepClearOf(m_rcWindow, pOwner->KeepVisibleRect(), screenRect,
                                 QRect(pOwner->mapToGlobal(QPoint(0, 0)), pOwner->size()));
    setGeometry(m_rcWindow);

    const int named = FindNamedColor(clrStart);
    // A colour outside the table counts as a custom one, so the box below the grid is marked as
    // the present choice.
    m_nChosenItem = named >= 0 ? named : kCustomBox;

    // The change of application state is sent to the application object, not to this window, so
    // eventFilter has to watch there.
    QCoreApplication::instance()->installEventFilter(this);
    // The popup takes the focus as it opens; the focus goes back to the
    // button when it closes.
    setFocus(Qt::PopupFocusReason);
    show();
}

CColorPopup::~CColorPopup() = default;

QString CColorPopup::CustomText() const
{
    return QString::fromUtf16(m_strCustomText.GetString(), m_strCustomText.GetLength());
}

QImage CColorPopup::Render(qreal dpr) const
{
    const DevicePixels dp{dpr};
    QImage image(dp(m_layout.window.width()), dp(m_layout.window.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    for (int cell = 0; cell < kGridCells; ++cell)
        DrawItem(painter, dpr, cell);
    DrawItem(painter, dpr, kCustomBox);
    FrameRect(painter, image.rect(), dp.Line(), palette().color(QPalette::Dark));
    painter.end();
    image.setDevicePixelRatio(dpr);
    return image;
}

void CColorPopup::DrawItem(QPainter& painter, qreal dpr, int item) const
{
    const DevicePixels dp{dpr};
    const int m = m_layout.margin;
    const bool lit = item == m_nHotItem || item == m_nChosenItem;
    const QColor window = palette().color(QPalette::Base);
    const QColor shadow = palette().color(QPalette::Dark);

    if (item >= 0) {
        const QRect cell = m_layout.CellRect(item);
        painter.fillRect(dp(cell), lit ? kHighlightFill : window);
        if (lit)
            FrameRect(painter, dp(cell), dp.Line(), kHighlightFrame);
        // Margin 1 in a cell of 18 leaves a swatch of 14; LayoutColorGrid picks the cell size so
        // that this stays at least 5.
        const QRect swatch = dp(cell.adjusted(m + 1, m + 1, -(m + 1), -(m + 1)));
        painter.fillRect(swatch, ToQColor(kNamedColors[item].clr));
        FrameRect(painter, swatch, dp.Line(), shadow);
        return;
    }

    const QRect& custom = m_layout.customBox;
    QRect box = custom;
    box.setTop(box.top() + 2 * m);
    painter.fillRect(dp(box), window);

    // An etched line between the grid and the box.
    const int line = dp.Line();
    const QRect etch = dp(QRect(custom.x() + 2 * m, custom.y(), custom.width() - 4 * m, 1));
    painter.fillRect(QRect(etch.x(), etch.y(), etch.width(), line), shadow);
    painter.fillRect(QRect(etch.x(), etch.y() + line, etch.width(), line), palette().color(QPalette::Light));

    const QRect inner = box.adjusted(1, 1, -1, -1);
    painter.fillRect(dp(inner), lit ? kHighlightFill : window);
    if (lit)
        FrameRect(painter, dp(inner), line, kHighlightFrame);

    painter.save();
    // The rectangles above are turned into device pixels one by one, but the text is laid out in
    // logical units, so the painter is scaled for it and then restored for the frame that Render
    // draws next.
    painter.scale(dpr, dpr);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, CustomText());
    painter.restore();
}

void CColorPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Render(devicePixelRatioF()));
}

bool CColorPopup::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (int cell = 0; cell < kGridCells; ++cell) {
            // CellRect and not HitTest, so the margins, which count as cells for the pointer, give
            // no tip.
            const QRect rect = m_layout.CellRect(cell);
            if (rect.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), QString::fromUtf16(kNamedColors[cell].name), this, rect);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

bool CColorPopup::eventFilter(QObject* watched, QEvent* event)
{
    // An application-wide filter sees the events of other objects too; only the application's own
    // state change counts, and a switch to another program cancels.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationStateChange
        && static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
        EndSelection(false);
    }
    return QWidget::eventFilter(watched, event);
}

void CColorPopup::ChangeHotItem(int item)
{
    const int previous = m_nHotItem;
    if (previous != kNoItem) {
        m_nHotItem = kNoItem;
        update(m_layout.ItemRect(previous).adjusted(-1, -1, 1, 1));
    }
    m_nHotItem = item;
    update(m_layout.ItemRect(item).adjusted(-1, -1, 1, 1));

    if (item == kCustomBox) {
        // The custom box has no colour of its own, so the starting one is reported and
        // m_clrCurrent stays as it was.
        emit PopupMessage(PKM_CHANGED, m_clrStart);
    } else if (item >= 0) {
        m_clrCurrent = kNamedColors[item].clr;
        emit PopupMessage(PKM_CHANGED, m_clrCurrent);
    }

    if (QAccessible::isActive()) {
        // The items are no widgets and the keyboard focus stays on the popup, so the move is told
        // as focus on a child.
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(PopupChildIndex(item));
        QAccessible::updateAccessibility(&focus);
    }
}

void CColorPopup::mouseMoveEvent(QMouseEvent* event)
{
    const int target = m_layout.HitTest(event->position().toPoint());
    if (target != kNoItem && target != m_nHotItem)
        ChangeHotItem(target);
}

void CColorPopup::mousePressEvent(QMouseEvent* event)
{
    // A press neither chooses nor closes; only the release ends the popup.
    event->accept();
}

void CColorPopup::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A release inside accepts even with nothing hot yet, in which case m_clrCurrent is still the
    // starting colour.
    EndSelection(geometry().contains(event->globalPosition().toPoint()));
}

void CColorPopup::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
        ChangeHotItem(MoveHotItem(m_nHotItem, GridKey::Right));
        break;
    case Qt::Key_Left:
        ChangeHotItem(MoveHotItem(m_nHotItem, GridKey::Left));
        break;
    case Qt::Key_Down:
        ChangeHotItem(MoveHotItem(m_nHotItem, GridKey::Down));
        break;
    case Qt::Key_Up:
        ChangeHotItem(MoveHotItem(m_nHotItem, GridKey::Up));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        EndSelection(true);
        // Returns without the base class: the popup may have been closed by now, and a receiver of
        // its message may have deleted it.
        return;
    case Qt::Key_Escape:
        m_clrCurrent = m_clrStart;
        EndSelection(false);
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void CColorPopup::closeEvent(QCloseEvent* event)
{
    // Closed from outside (the application closing its popups): a
    // cancellation. While the colour dialog runs the popup stays, so that
    // the dialog's end still finds it.
    if (m_bDialogOpen) {
        event->ignore();
        return;
    }
    // EndSelection sets m_bFinished before it calls close(), so its own close sends no second
    // message.
    if (!m_bFinished)
        EndSelection(false);
    QWidget::closeEvent(event);
}

void CColorPopup::EndSelection(bool bAccept)
{
    if (m_bFinished)
        return;
    if (m_bDialogOpen) {
        // Only the message of this end; the end after the dialog closes
        // the popup. One such message, however often it is asked for.
        if (m_bEndedDuringDialog)
            return;
        m_bEndedDuringDialog = true;
        emit PopupMessage(bAccept ? PKM_ACCEPTED : PKM_CANCELLED, bAccept ? m_clrCurrent : m_clrStart);
        return;
    }

    if (!bAccept)
        m_clrCurrent = m_clrStart;
    // The dialog's event loop and the receivers of the message below can delete the popup; self
    // turns null then, and no member may be touched.
    QPointer<CColorPopup> self(this);
    if (bAccept && m_nHotItem == kCustomBox) {
        COLORREF chosen = m_clrStart;
        // Set before the dialog hides the popup and runs, so that a lost activation or a close in
        // that time cannot end the popup.
        m_bDialogOpen = true;
        const bool ok = RunColorDialog(&chosen);
        if (self == nullptr)
            return;
        m_bDialogOpen = false;
        if (ok) {
            m_clrCurrent = chosen;
        } else {
            bAccept = false;
            m_clrCurrent = m_clrStart;
        }
    }

    // Set before the message, so that a receiver that causes another end finds it finished.
    m_bFinished = true;
    emit PopupMessage(bAccept ? PKM_ACCEPTED : PKM_CANCELLED, m_clrCurrent);
    if (self != nullptr)
        close();
}

bool CColorPopup::RunColorDialog(COLORREF* pClr)
{
    // A popup keeps the mouse and the keys to itself while it is shown, so
    // it steps aside for the dialog; the dialog then belongs to the
    // button's window.
    QWidget* parent = m_pOwner != nullptr ? m_pOwner->window() : nullptr;
    hide();
    // The dialog's parent can be destroyed while exec runs and takes the dialog with it; the
    // pointer is then null, which counts as a cancellation.
    QPointer<QColorDialog> dialog = new QColorDialog(ToQColor(m_clrStart), parent);
    dialog->setObjectName(QLatin1String(kColorDialogName));
    const int result = dialog->exec();
    if (dialog == nullptr)
        return false;
    // Read before the dialog is deleted. *pClr is written only after an accepted, valid choice, so
    // a cancel leaves the caller's value alone.
    const QColor colour = dialog->selectedColor();
    delete dialog;
    if (result != QDialog::Accepted || !colour.isValid())
        return false;
    *pClr = ToColorRef(colour);
    return true;
}
