// Clipping, colours and text drawing on a context's surface. Each call
// paints with a painter of its own, opened on the surface and closed before
// it returns, so the surface can be read or painted by others in between.
#include "platform/qt/color_qt.h"
#include "platform/qt/gdi_objects.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

using halyard::platform::QRectFromRect;
using halyard::platform::RegionObject;
using halyard::platform::ToQColor;

namespace {

// Far beyond any surface, small enough that sums of two stay in range.
constexpr LONG kCoordinateLimit = 1 << 24;

QRect SurfaceRect(const HDC__& dc)
{
    return QRect(QPoint(0, 0), dc.m_surface);
}

// What painting can reach: the clip region within the surface.
QRegion PaintableRegion(const HDC__& dc)
{
    const QRegion surface(SurfaceRect(dc));
    return dc.m_clip ? surface.intersected(*dc.m_clip) : surface;
}

// A painter on the surface with the context's clip, or null when the
// context has no surface.
std::unique_ptr<QPainter> OpenPainter(const HDC__& dc)
{
    if (dc.m_pDevice == nullptr)
        return nullptr;
    auto painter = std::make_unique<QPainter>(dc.m_pDevice);
    if (!painter->isActive())
        return nullptr;
    if (dc.m_clip)
        painter->setClipRegion(*dc.m_clip);
    return painter;
}

QFont SelectedFont(const HDC__& dc)
{
    return halyard::platform::QFontFromLogFont(static_cast<const halyard::platform::FontObject*>(dc.m_hFont)->m_logFont);
}

void UseTextState(QPainter& painter, const HDC__& dc, const QFont& font)
{
    painter.setFont(font);
    painter.setPen(ToQColor(dc.m_clrText));
    painter.setBackground(ToQColor(dc.m_clrBk));
    painter.setBackgroundMode(dc.m_nBkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
}

int QtTextFlags(UINT format)
{
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical placement applies to a single line only, as in GDI.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    else if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    if (format & DT_HIDEPREFIX)
        flags |= Qt::TextHideMnemonic;
    else if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

} // namespace

namespace halyard::platform {

QRect QRectFromRect(const RECT& rect)
{
    const auto clamp = [](LONG value) { return std::clamp(value, -kCoordinateLimit, kCoordinateLimit); };
    const LONG left = clamp(std::min(rect.left, rect.right));
    const LONG right = clamp(std::max(rect.left, rect.right));
    const LONG top = clamp(std::min(rect.top, rect.bottom));
    const LONG bottom = clamp(std::max(rect.top, rect.bottom));
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

int RegionComplexity(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace halyard::platform

int SelectClipRgn(HDC dc, HRGN region)
{
    if (dc == nullptr)
        return ERROR;
    if (region == nullptr) {
        dc->m_clip.reset();
        return SIMPLEREGION;
    }
    if (region->m_kind != HGDIOBJ__::Kind::region)
        return ERROR;
    dc->m_clip = static_cast<RegionObject*>(region)->m_region;
    return halyard::platform::RegionComplexity(*dc->m_clip);
}

int GetClipBox(HDC dc, RECT* box)
{
    if (dc == nullptr || box == nullptr)
        return ERROR;
    const QRegion paintable = PaintableRegion(*dc);
    const QRect bounds = paintable.boundingRect();
    *box = paintable.isEmpty() ? RECT{} : RECT{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1};
    return halyard::platform::RegionComplexity(paintable);
}

COLORREF SetTextColor(HDC dc, COLORREF colour)
{
    if (dc == nullptr)
        return CLR_INVALID;
    return std::exchange(dc->m_clrText, colour);
}

COLORREF GetTextColor(HDC dc)
{
    return dc != nullptr ? dc->m_clrText : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF colour)
{
    if (dc == nullptr)
        return CLR_INVALID;
    return std::exchange(dc->m_clrBk, colour);
}

COLORREF GetBkColor(HDC dc)
{
    return dc != nullptr ? dc->m_clrBk : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode)
{
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->m_nBkMode, mode);
}

int GetBkMode(HDC dc)
{
    return dc != nullptr ? dc->m_nBkMode : 0;
}

int DrawText(HDC dc, const WCHAR* text, int length, RECT* rect, UINT format)
{
    if (dc == nullptr || rect == nullptr || (text == nullptr && length != 0))
        return 0;
    if (length < 0)
        length = static_cast<int>(std::char_traits<char16_t>::length(text));
    const QString string = QString::fromUtf16(text, length);
    const QFont font = SelectedFont(*dc);
    const int flags = QtTextFlags(format);
    const QRect box = QRectFromRect(*rect);

    QRect drawn;
    if (auto painter = OpenPainter(*dc)) {
        UseTextState(*painter, *dc, font);
        painter->drawText(box, flags, string, &drawn);
    } else {
        drawn = QFontMetrics(font, dc->m_pDevice).boundingRect(box, flags, string);
    }
    // Like GDI: the height of the text, or with the text moved down, the
    // distance from the rectangle's top to the text's bottom.
    if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)))
        return drawn.bottom() + 1 - box.top();
    return drawn.height();
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const WCHAR* text, UINT length,
                const int* spacing)
{
    if (dc == nullptr || (text == nullptr && length > 0) || spacing != nullptr)
        return FALSE;
    const QRect box = rect != nullptr ? QRectFromRect(*rect) : QRect();
    const bool fills = (options & ETO_OPAQUE) && rect != nullptr;
    const bool writes = length > 0;
    // Fills that nothing can show are common (frames of empty rectangles);
    // they open no painter.
    if (!writes && (!fills || !PaintableRegion(*dc).intersects(box)))
        return TRUE;
    auto painter = OpenPainter(*dc);
    if (painter == nullptr)
        return TRUE;
    if (fills)
        painter->fillRect(box, ToQColor(dc->m_clrBk));
    if (writes) {
        if ((options & ETO_CLIPPED) && rect != nullptr)
            painter->setClipRect(box, Qt::IntersectClip);
        const QFont font = SelectedFont(*dc);
        UseTextState(*painter, *dc, font);
        const QFontMetrics metrics(font, dc->m_pDevice);
        painter->drawText(QPoint(x, y + metrics.ascent()), QString::fromUtf16(text, static_cast<qsizetype>(length)));
    }
    return TRUE;
}
