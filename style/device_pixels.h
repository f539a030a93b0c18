// Drawing on whole device pixels. The colour controls paint into an image
// of device pixels and scale every logical length themselves, so that their
// lines and edges stay sharp at fractional device pixel ratios (1.5) where
// a scaled painter would blur or unevenly thicken them.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

struct DevicePixels {
    qreal dpr = 1.0;

    int operator()(int logical) const { return static_cast<int>(std::lround(logical * dpr)); }

    // Each edge is scaled on its own, so that rectangles that touch in
    // logical pixels still touch.
    QRect operator()(const QRect& logical) const
    {
        const int left = (*this)(logical.x());
        const int top = (*this)(logical.y());
        return QRect(left, top, (*this)(logical.x() + logical.width()) - left, (*this)(logical.y() + logical.height()) - top);
    }

    // A one-pixel line: one device pixel, two at twice the density.
    int Line() const { return std::max(1, static_cast<int>(dpr)); }
};

// An outline `width` device pixels thick, inside `rect`.
inline void FrameRect(QPainter& painter, const QRect& rect, int width, const QColor& colour)
{
    if (rect.isEmpty())
        return;
    const int w = std::min({width, rect.width(), rect.height()});
    painter.fillRect(QRect(rect.x(), rect.y(), rect.width(), w), colour);
    painter.fillRect(QRect(rect.x(), rect.y() + rect.height() - w, rect.width(), w), colour);
    painter.fillRect(QRect(rect.x(), rect.y(), w, rect.height()), colour);
    painter.fillRect(QRect(rect.x() + rect.width() - w, rect.y(), w, rect.height()), colour);
}
