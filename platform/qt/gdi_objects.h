// What the drawing handles point to on the Qt side.
#pragma once

#include "platform/dc.h"
#include "platform/gdi.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <optional>

class QPaintDevice;

struct HGDIOBJ__ {
    enum class Kind { font, bitmap, region };
    explicit HGDIOBJ__(Kind kind, bool stock = false) : m_kind(kind), m_bStock(stock) {}
    virtual ~HGDIOBJ__() = default;
    const Kind m_kind;
    const bool m_bStock;
};

namespace halyard::platform {

struct FontObject : HGDIOBJ__ {
    explicit FontObject(const LOGFONTW& description, bool stock = false)
        : HGDIOBJ__(Kind::font, stock), m_logFont(description) {}
    LOGFONTW m_logFont;
};

struct BitmapObject : HGDIOBJ__ {
    BitmapObject(QImage image, int bitsPerPixel)
        : HGDIOBJ__(Kind::bitmap), m_image(std::move(image)), m_nBitsPixel(bitsPerPixel) {}
    QImage m_image;
    int m_nBitsPixel;
};

struct RegionObject : HGDIOBJ__ {
    explicit RegionObject(const QRegion& region) : HGDIOBJ__(Kind::region), m_region(region) {}
    QRegion m_region;
};

// The Qt font that a logical font describes, with GDI's height rule: a
// negative height is the em size in pixels, a positive one the height of
// the character cell (ascent plus descent).
QFont QFontFromLogFont(const LOGFONTW& description);

// The rectangle's pixels, with its corners put in order. Coordinates are
// held within a range far beyond any surface, so that arithmetic on them
// cannot overflow.
QRect QRectFromRect(const RECT& rect);

// The region complexity GDI answers for a region.
int RegionComplexity(const QRegion& region);

} // namespace halyard::platform

// A drawing context: the surface it paints on and the state GDI keeps per
// context. The screen's context has no surface; it measures text and
// paints nothing.
struct HDC__ {
    HDC__(QPaintDevice* device, QSize surface, int dpiY) : m_pDevice(device), m_surface(surface), m_nDpiY(dpiY) {}
    HDC__(const HDC__&) = delete;
    HDC__& operator=(const HDC__&) = delete;

    QPaintDevice* const m_pDevice;
    const QSize m_surface;
    int m_nDpiY = 96;
    HGDIOBJ m_hFont = nullptr;
    COLORREF m_clrText = RGB(0, 0, 0);
    COLORREF m_clrBk = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    // No value: nothing selected, the whole surface can be painted.
    std::optional<QRegion> m_clip;
    // The class library's wrapper object for this handle.
    CDC m_wrapper{this};
};
