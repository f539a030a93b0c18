/*
 * Paints an icon and a label into a small frameless window that is sized once from the label and
 * its font. ShowAt moves it along with the pointer; it takes neither focus nor mouse events, so
 * the widgets beneath still get them.
 */
#include "editor/drag_image.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kIconSide = 16;
constexpr int kGap = 4;
constexpr int kMargin = 2;

} // namespace

CDragImage::CDragImage(const QIcon& icon, const QString& label, const QFont& font)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus),
      m_icon(icon), m_strLabel(label)
{
    setObjectName(QStringLiteral("dragImage"));
    setAccessibleName(label);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(font);
    const QFontMetrics metrics(font);
    const int height = std::max(kIconSide, metrics.height()) + 2 * kMargin;
    // With a font 14 high and a label 60 wide this is 2 + 16 + 4 + 60 + 4 = 86 across; the icon
    // decides the height, 16 + 4 = 20.
    setFixedSize(kMargin + kIconSide + kGap + metrics.horizontalAdvance(label) + 2 * kMargin, height);
}

void CDragImage::ShowAt(QPoint globalPos)
{
    move(globalPos - kHotSpot);
    if (!isVisible())
        show();
}

void CDragImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    // drawRect's outline reaches one pixel past the rectangle's size, so without the adjustment
    // the right and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int iconTop = (height() - kIconSide) / 2;
    m_icon.paint(&painter, QRect(kMargin, iconTop, kIconSide, kIconSide));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(kMargin + kIconSide + kGap, 0, width() - kMargin - kIconSide - kGap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_strLabel);
}
