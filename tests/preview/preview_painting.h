// Painting a menu object into an image the way a host does, and the bar's
// geometry worked out independently from the fonts' own metrics.
#pragma once

#include "core/sitora_extension.h"
#include "platform/gdi.h"
#include "platform/qt/device_context.h"
#include "platform/qt/gui_application.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace halyard::test {

// The host's design surface.
inline constexpr QRgb kSurface = qRgb(255, 255, 255);

inline QRgb ToRgb(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

inline QImage PaintObject(CSitoraExtension& object, QSize size, const RECT& place, int dpi = 96)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kSurface);
    HDC dc = platform::CreateDeviceContext(&image, dpi);
    object.Draw(dc, &place);
    platform::DeleteDeviceContext(dc);
    return image;
}

// The bar's main font at its 96-dpi pixel size: four thirds of the points.
inline QFont MainFontOf(const CSitoraExtension& object)
{
    platform::EnsureGuiApplication();
    QFont font(QString::fromUtf16(object.m_strFontName.GetString(), object.m_strFontName.GetLength()));
    font.setPixelSize(qRound(object.m_nFontSize * 96.0 / 72.0));
    font.setBold(object.m_bBold != 0);
    font.setItalic(object.m_bItalic != 0);
    return font;
}

// Where the bar's items go, from the main font's metrics.
struct BarGeometry {
    explicit BarGeometry(const CSitoraExtension& object, const RECT& place)
        : font(MainFontOf(object)), metrics(font), o(object), r(place)
    {
        th = metrics.height();
        border = o.m_nBorderWidth;
        height = 2 * border + o.m_rcPadding.top + o.m_rcPadding.bottom + th;
        for (INT_PTR i = 0; i < o.m_items.GetSize(); ++i)
            total += ItemWidth(i);
    }

    int TextWidth(INT_PTR i) const { return metrics.horizontalAdvance(Text(i)); }
    bool HasIcon(INT_PTR i) const { return !o.m_items[i].m_strIcon.IsEmpty(); }
    QString Text(INT_PTR i) const
    {
        const CString& text = o.m_items[i].m_strText;
        return QString::fromUtf16(text.GetString(), text.GetLength());
    }
    int ItemWidth(INT_PTR i) const
    {
        return o.m_rcPadding.left + TextWidth(i) + o.m_rcPadding.right + (HasIcon(i) ? th + o.m_nIconOffset : 0);
    }
    int FirstLeft() const
    {
        switch (o.m_nTextAlign) {
        case 1:
            return r.left + border + (r.right - r.left - total) / 2;
        case 2:
            return r.right - total + border;
        default:
            return r.left + border;
        }
    }
    int ItemLeft(INT_PTR i) const
    {
        int x = FirstLeft();
        for (INT_PTR k = 0; k < i; ++k)
            x += ItemWidth(k);
        return x;
    }
    int IconLeft(INT_PTR i) const { return ItemLeft(i) + o.m_rcPadding.left; }
    int IconTop() const { return r.top + border + (border + o.m_rcPadding.top + o.m_rcPadding.bottom) / 2; }
    int TextLeft(INT_PTR i) const { return IconLeft(i) + (HasIcon(i) ? th + o.m_nIconOffset : 0); }
    int TextTop() const { return r.top + border + o.m_rcPadding.top; }

    QFont font;
    QFontMetrics metrics;
    const CSitoraExtension& o;
    RECT r;
    int th = 0;
    int border = 0;
    int height = 0;
    int total = 0;
};

// How far right of its starting point text first puts ink in the font.
inline int InkOffset(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QImage scratch(metrics.horizontalAdvance(text) + 40, metrics.height() + 4, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(20, 2 + metrics.ascent()), text);
    }
    for (int x = 0; x < scratch.width(); ++x)
        for (int y = 0; y < scratch.height(); ++y)
            if (scratch.pixel(x, y) != qRgb(255, 255, 255))
                return x - 20;
    return 0;
}

// The first column from fromX up to toX in which some pixel of the rows
// from top up to bottom differs from colour; toX when none does.
inline int FirstColumnNotOf(const QImage& image, QRgb colour, int fromX, int toX, int top, int bottom)
{
    for (int x = fromX; x < toX; ++x)
        for (int y = top; y < bottom; ++y)
            if (image.pixel(x, y) != colour)
                return x;
    return toX;
}

// Whether every pixel of the area has the colour.
inline bool AllOf(const QImage& image, QRgb colour, int left, int top, int right, int bottom)
{
    return FirstColumnNotOf(image, colour, left, right, top, bottom) == right;
}

} // namespace halyard::test
