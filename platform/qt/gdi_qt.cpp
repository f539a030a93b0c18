/*
 * Implements the GDI calls for fonts, object lifetime, screen contexts and text measuring on top
 * of Qt. A font is kept as its plain LOGFONTW and becomes a QFont through QFontFromLogFont each
 * time text is measured. A context holds its selected font as a bare pointer and does not own it,
 * so a font must outlive its selection. GetDC hands out a new context on each call, which
 * ReleaseDC frees.
 */
#include "platform/qt/gdi_objects.h"
#include "platform/qt/gui_application.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstring>

using halyard::platform::BitmapObject;
using halyard::platform::FontObject;
using halyard::platform::RegionObject;

namespace {

constexpr int kDefaultDpi = 96;
constexpr int kDefaultPixelSize = 16;

FontObject& DefaultGuiFont()
{
    // One shared object for the whole process, marked as stock so that DeleteObject refuses it.
    // The height of -11 asks for an em size of 11 pixels.
    static FontObject font = [] {
        LOGFONTW description;
        description.lfHeight = -11;
        description.lfWeight = FW_NORMAL;
        const char16_t face[] = u"MS Shell Dlg";
        // The array's end includes the terminating zero, which is copied too.
        std::copy(std::begin(face), std::end(face), description.lfFaceName);
        return FontObject(description, true);
    }();
    return font;
}

int ScreenDpiY()
{
    halyard::platform::EnsureGuiApplication();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : 0;
    return dpi > 0 ? dpi : kDefaultDpi;
}

// Does not create the application itself; GetDC calls ScreenDpiY first, which does.
QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize();
}

QString FaceName(const LOGFONTW& description)
{
    const WCHAR* face = description.lfFaceName;
    // The search stops at LF_FACESIZE, so a name that fills the array without a terminator is
    // still read within bounds.
    const auto length = std::find(face, face + LF_FACESIZE, u'\0') - face;
    return QString::fromUtf16(face, length);
}

} // namespace

namespace halyard::platform {

QFont QFontFromLogFont(const LOGFONTW& description)
{
    // Qt's fonts and metrics need an application object, so it must exist before the first QFont
    // is made.
    EnsureGuiApplication();
    QFont font(FaceName(description));
    // FW_DONTCARE becomes normal weight; other values are forced into 1 to 1000, the range Qt
    // accepts.
    font.setWeight(static_cast<QFont::Weight>(std::clamp<LONG>(description.lfWeight == FW_DONTCARE ? FW_NORMAL : description.lfWeight, 1, 1000)));
    font.setItalic(description.lfItalic != 0);
    font.setUnderline(description.lfUnderline != 0);
    font.setStrikeOut(description.lfStrikeOut != 0);
    if (description.lfQuality == NONANTIALIASED_QUALITY)
        font.setStyleStrategy(QFont::NoAntialias);
    else if (description.lfQuality == ANTIALIASED_QUALITY || description.lfQuality == CLEARTYPE_QUALITY ||
             description.lfQuality == CLEARTYPE_NATURAL_QUALITY)
        font.setStyleStrategy(QFont::PreferAntialias);

    if (description.lfHeight < 0) {
        // The em size; the most negative height has no positive twin.
        font.setPixelSize(description.lfHeight == INT_MIN ? INT_MAX : -description.lfHeight);
    } else if (description.lfHeight > 0) {
        // Scale the em size so that ascent plus descent fill the cell.
        const int cell = description.lfHeight;
        // Measure first with the em size equal to the cell, then shrink or enlarge in proportion.
        // For a cell of 20 whose ascent and descent add up to 24, the em is 20 * 20 / 24 = 16.7,
        // set as 17.
        font.setPixelSize(cell);
        const QFontMetricsF metrics(font);
        const qreal cellAtEm = metrics.ascent() + metrics.descent();
        if (cellAtEm > 0) {
            const qreal em = qreal(cell) * cell / cellAtEm;
            // A pixel size must be above zero, and a huge result must not overflow int.
            font.setPixelSize(em >= INT_MAX ? INT_MAX : std::max(1, qRound(em)));
        }
    } else {
        font.setPixelSize(kDefaultPixelSize);
    }
    return font;
}

} // namespace halyard::platform

HGDIOBJ GetStockObject(int which)
{
    return which == DEFAULT_GUI_FONT ? &DefaultGuiFont() : nullptr;
}

int GetObject(HGDIOBJ object, int size, void* description)
{
    // Returns the number of bytes written. A buffer too small for the structure, or a region,
    // gives 0 and leaves the buffer untouched.
    if (object == nullptr || description == nullptr)
        return 0;
    if (object->m_kind == HGDIOBJ__::Kind::font && size >= static_cast<int>(sizeof(LOGFONTW))) {
        std::memcpy(description, &static_cast<FontObject*>(object)->m_logFont, sizeof(LOGFONTW));
        return sizeof(LOGFONTW);
    }
    if (object->m_kind == HGDIOBJ__::Kind::bitmap && size >= static_cast<int>(sizeof(BITMAP))) {
        const auto* bitmap = static_cast<BitmapObject*>(object);
        BITMAP answer;
        answer.bmWidth = bitmap->m_image.width();
        answer.bmHeight = bitmap->m_image.height();
        answer.bmBitsPixel = static_cast<WORD>(bitmap->m_nBitsPixel);
        // The same padding to 16-bit words that CreateBitmap expects of its input rows.
        answer.bmWidthBytes = (answer.bmWidth * answer.bmBitsPixel + 15) / 16 * 2;
        std::memcpy(description, &answer, sizeof(BITMAP));
        return sizeof(BITMAP);
    }
    return 0;
}

HFONT CreateFontIndirect(const LOGFONTW* description)
{
    return description != nullptr ? new FontObject(*description) : nullptr;
}

BOOL DeleteObject(HGDIOBJ object)
{
    if (object == nullptr || object->m_bStock)
        return FALSE;
    // The virtual destructor frees the derived object. Contexts are not told, so a font must be
    // selected out of them beforehand.
    delete object;
    return TRUE;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return new RegionObject(QRegion(halyard::platform::QRectFromRect(RECT{left, top, right, bottom})));
}

HDC GetDC(HWND)
{
    // Must run before ScreenSize, because it makes sure the application exists.
    const int dpi = ScreenDpiY();
    auto* dc = new HDC__(nullptr, ScreenSize(), dpi);
    dc->m_hFont = &DefaultGuiFont();
    return dc;
}

int ReleaseDC(HWND, HDC dc)
{
    delete dc;
    return 1;
}

int GetDeviceCaps(HDC dc, int index)
{
    if (dc == nullptr)
        return 0;
    return index == LOGPIXELSY || index == LOGPIXELSX ? dc->m_nDpiY : 0;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    // Only fonts can be selected. Since nothing else gets into m_hFont, the casts to FontObject
    // elsewhere hold.
    if (dc == nullptr || object == nullptr || object->m_kind != HGDIOBJ__::Kind::font)
        return nullptr;
    // The previous font goes back to the caller, who needs it to restore the context.
    HGDIOBJ previous = dc->m_hFont;
    dc->m_hFont = object;
    return previous;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT kind)
{
    return dc != nullptr && kind == OBJ_FONT ? dc->m_hFont : nullptr;
}

BOOL GetTextExtentPoint32(HDC dc, const WCHAR* text, int length, SIZE* size)
{
    // Null text is accepted with length 0 and measures as no width but the font's full height.
    if (dc == nullptr || size == nullptr || length < 0 || (text == nullptr && length > 0))
        return FALSE;
    const auto* font = static_cast<FontObject*>(dc->m_hFont);
    // Measured for the context's own surface, so that what is measured is
    // what DrawText paints there.
    const QFontMetrics metrics(halyard::platform::QFontFromLogFont(font->m_logFont), dc->m_pDevice);
    size->cx = metrics.horizontalAdvance(QString::fromUtf16(text, length));
    size->cy = metrics.height();
    return TRUE;
}
