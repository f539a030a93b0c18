// What the drawing handles point to on the Qt side.
#pragma once

#include "platform/gdi.h"

#include <QFont>

struct HGDIOBJ__ {
    enum class Kind { font, bitmap };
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

// The Qt font that a logical font describes, with GDI's height rule: a
// negative height is the em size in pixels, a positive one the height of
// the character cell (ascent plus descent).
QFont QFontFromLogFont(const LOGFONTW& description);

} // namespace halyard::platform

struct HDC__ {
    int m_nDpiY = 96;
    HGDIOBJ m_hFont = nullptr;
};
