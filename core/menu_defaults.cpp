/*
 * Gives the extension its starting menu and style, and measures the height of a line of the bar's
 * text. SetDefaults copies a constant table of headers and links into the item tree, sets the
 * style fields, and stores the font sizes for the current breakpoint. GetTextHeight builds a
 * temporary font from the style fields, with its height from FontHeightForDpi, and measures it on
 * the screen.
 */
#include "core/font_height.h"
#include "core/sitora_extension.h"
#include "platform/gdi.h"
#include "platform/wrapping_int.h"

#include <algorithm>

namespace {

struct DefaultLink {
    const WCHAR* text;
    const WCHAR* icon;
};

struct DefaultHeader {
    const WCHAR* text;
    const WCHAR* icon;
    std::initializer_list<DefaultLink> links;
};

const DefaultHeader kDefaultMenu[] = {
    {u"Home", u"home", {{u"Web Design", u"globe"}, {u"Hosting", u"server"}}},
    {u"Projects",
     u"folder-o",
     {{u"Current projects", u"folder-open"}, {u"Older project", u"folder"}, {u"Under development", u"hourglass-o"}}},
    {u"About", u"user", {{u"History", u"history"}, {u"Executives", u"users"}}},
};

} // namespace

int FontHeightForDpi(int pointSize, int dpi)
{
    // 10 points at 144 dpi give -20, which the next step scales back to -13, the same as at 96
    // dpi.
    int height = WrappingNegate(MulDiv(pointSize, dpi, 72));
    if (dpi != 96)
        height = MulDiv(height, 96, dpi);
    return height;
}

void CSitoraExtension::SetDefaults()
{
    m_nAnimation = 1;
    m_strFontName = u"Arial";
    m_nFontSize = 10;
    m_nTextAlign = 0;
    m_nSubTextAlign = 0;
    m_strSubFontName = m_strFontName;
    m_nSubFontSize = m_nFontSize;
    m_nDisplayMode = 1;
    m_nIconOffset = 4;

    // The loop below appends headers to m_items, so link places found earlier would no longer
    // match the tree.
    InvalidateLinkIndex();
    for (const DefaultHeader& header : kDefaultMenu) {
        CMenuBarItem item;
        item.m_strText = header.text;
        item.m_strUrl = kHeaderUrl;
        item.m_strTarget = u"1";
        item.m_strIcon = header.icon;
        for (const DefaultLink& link : header.links) {
            CMenuBarItem child;
            child.m_strText = link.text;
            child.m_strIcon = link.icon;
            item.m_children.Add(child);
        }
        m_items.Add(item);
    }

    m_rcPadding = {15, 10, 15, 10};
    m_rcSubPadding = {15, 8, 15, 8};
    m_nEvent = 0;

    m_bBold = m_bItalic = m_bUnderline = 0;
    m_bSubBold = m_bSubItalic = m_bSubUnderline = 0;
    m_clrText = 0x212121;
    m_clrTextHover = 0x212121;
    m_clrBackground = 0xF5F5F5;
    m_clrBackgroundHover = 0xF5F5F5;
    m_clrBorder = 0xD3D3D3;
    // A COLORREF holds blue in its high byte, so 0xCA8B42 is a mid blue; hovering swaps it with
    // white between text and background.
    m_clrSubText = 0xFFFFFF;
    m_clrSubTextHover = 0xCA8B42;
    m_clrSubBackground = 0xCA8B42;
    m_clrSubBackgroundHover = 0xFFFFFF;
    m_nBorderWidth = 1;
    m_nBorderRadius = 4;
    m_nBreakpoint = 480;

    UpdateMenuHeight();
    // Must follow the font sizes set above, since it stores them as they stand, here as "10|10".
    StoreBreakpointData();
}

int CSitoraExtension::GetTextHeight()
{
    LOGFONTW description;
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof(description), &description);
    const int faceLength = std::min(m_strFontName.GetLength(), LF_FACESIZE - 1);
    // Zero-filling first ends the name, as at most LF_FACESIZE - 1 characters are copied over it.
    std::fill(std::begin(description.lfFaceName), std::end(description.lfFaceName), u'\0');
    std::copy_n(m_strFontName.GetString(), faceLength, description.lfFaceName);
    description.lfWeight = m_bBold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = static_cast<BYTE>(m_bItalic != 0);
    description.lfUnderline = static_cast<BYTE>(m_bUnderline != 0);

    HDC screen = GetDC(nullptr);
    description.lfHeight = FontHeightForDpi(m_nFontSize, GetDeviceCaps(screen, LOGPIXELSY));
    HFONT font = CreateFontIndirect(&description);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent;
    GetTextExtentPoint32(screen, u"AaBbYyZz", 8, &extent);
    // The font must leave the device context before DeleteObject can free it.
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return extent.cy;
}
