// The picture of the closed menu on the host's design surface: one line of
// main items, each with its icon and caption, over the bar background and
// inside the bar border. It paints straight into the host's context and
// keeps nothing between calls.
#include "core/bar_geometry.h"
#include "core/font_height.h"
#include "core/icon_catalogue.h"
#include "core/sitora_extension.h"
#include "platform/dc.h"
#include "platform/gdi.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace {

// The colour value that stands for "no colour": no background is painted.
constexpr COLORREF kNoColour = 0xFF000000;

constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT kIconFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

const WCHAR kIconFace[] = u"FontAwesome";

// Geometry is added up in 64 bits, so that extreme settings from a project
// file cannot overflow, and handed to GDI held within its coordinate range.
using Length = std::int64_t;

LONG Coordinate(Length value)
{
    return static_cast<LONG>(std::clamp<Length>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

RECT Box(Length left, Length top, Length right, Length bottom)
{
    return RECT{Coordinate(left), Coordinate(top), Coordinate(right), Coordinate(bottom)};
}

void SetFaceName(LOGFONTW& description, const WCHAR* face, int length)
{
    std::fill(std::begin(description.lfFaceName), std::end(description.lfFaceName), u'\0');
    std::copy_n(face, std::min(length, LF_FACESIZE - 1), description.lfFaceName);
}

} // namespace

void CSitoraExtension::Draw(HDC hdc, const RECT* rect)
{
    CDC* dc = CDC::FromHandle(hdc);
    const RECT r = *rect;

    // Everything below is cut off at the rectangle.
    RECT clip;
    dc->GetClipBox(&clip);
    const RECT clipped = Box(Length{r.left} - clip.left, Length{r.top} - clip.top, Length{r.right} - clip.left,
                             Length{r.bottom} - clip.top);
    HRGN region = CreateRectRgn(clipped.left, clipped.top, clipped.right, clipped.bottom);
    dc->SelectClipRgn(region);

    LOGFONTW mainDescription;
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof(mainDescription), &mainDescription);
    SetFaceName(mainDescription, m_strFontName.GetString(), m_strFontName.GetLength());
    mainDescription.lfHeight = FontHeightForDpi(m_nFontSize, dc->GetDeviceCaps(LOGPIXELSY));
    mainDescription.lfWeight = m_bBold ? FW_BOLD : FW_NORMAL;
    mainDescription.lfItalic = static_cast<BYTE>(m_bItalic != 0);
    mainDescription.lfQuality = CLEARTYPE_NATURAL_QUALITY;
    HFONT mainFont = CreateFontIndirect(&mainDescription);

    LOGFONTW iconDescription;
    iconDescription.lfCharSet = 0;
    iconDescription.lfQuality = DEFAULT_QUALITY;
    SetFaceName(iconDescription, kIconFace, static_cast<int>(std::size(kIconFace)) - 1);
    iconDescription.lfHeight = mainDescription.lfHeight;
    iconDescription.lfWeight = FW_NORMAL;
    HFONT iconFont = CreateFontIndirect(&iconDescription);

    HGDIOBJ previousFont = dc->SelectObject(mainFont);
    const COLORREF previousTextColour = dc->SetTextColor(m_clrText);
    const int previousMode = dc->SetBkMode(TRANSPARENT);

    // th: the line height, also the side of every icon square.
    const Length th = dc->GetTextExtent(u"XYxy").cy;
    const Length border = m_nBorderWidth;
    const RECT& padding = m_rcPadding;
    const Length barHeight = BarHeight(*this, PaddedLineHeight(*this, th));
    const Length barBottom = r.top + barHeight;

    if (m_clrBackground != kNoColour) {
        const RECT band = Box(r.left, r.top, r.right, barBottom);
        dc->FillSolidRect(&band, m_clrBackground);
    }

    const auto itemWidth = [&](const CMenuBarItem& item) {
        return ItemWidth(*this, item, dc->GetTextExtent(item.m_strText).cx, th);
    };
    Length totalWidth = 0;
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        totalWidth += itemWidth(m_items[i]);

    Length x = r.left + border;
    if (m_nTextAlign == 1)
        x = r.left + border + (Length{r.right} - r.left - totalWidth) / 2;
    else if (m_nTextAlign == 2)
        x = r.right - totalWidth + border;
    const Length top = r.top + border;

    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        const CMenuBarItem& item = m_items[i];
        const bool hasIcon = !item.m_strIcon.IsEmpty();
        const Length width = itemWidth(item);

        // The caption's box is the item's box moved by the top-left padding,
        // and past the icon square and its gap when there is an icon.
        const Length iconSpace = IconSpace(*this, item, th);
        RECT captionBox = Box(x + padding.left + iconSpace, top + padding.top, x + width + padding.left,
                              barBottom + padding.top);
        dc->DrawText(item.m_strText, &captionBox, kCaptionFormat);

        if (hasIcon) {
            const Length iconLeft = x + padding.left;
            const Length iconTop = top + (border + padding.top + padding.bottom) / 2;
            RECT square = Box(iconLeft, iconTop, iconLeft + th, iconTop + th);
            dc->SelectObject(iconFont);
            dc->DrawText(GetIconGlyph(item.m_strIcon), &square, kIconFormat);
            dc->SelectObject(mainFont);
        }
        x += width;
    }

    // The border goes over the background and over any item that reaches it:
    // one frame per pixel of its width, each one inset further. Only the
    // frames that can reach the rectangle are drawn: one whose inset is at
    // least the rectangle's width and height has its top row below it and
    // its left and right columns beside it, so only its bottom row, when
    // that lies inside, still shows. A border wider than the rectangle so
    // costs no more frames than the rectangle has pixels across and down.
    const Length width = Length{r.right} - r.left;
    const Length height = Length{r.bottom} - r.top;
    const auto frame = [&](Length inset) {
        const RECT outline = Box(r.left + inset, r.top + inset, r.right - inset, barBottom - inset);
        dc->Draw3dRect(&outline, m_clrBorder, m_clrBorder);
    };
    const Length nearEnd = std::clamp<Length>(std::max(width, height), 0, border);
    for (Length inset = 0; inset < nearEnd; ++inset)
        frame(inset);
    // The frames whose bottom row, barBottom - inset - 1, lies in the rectangle.
    const Length bottomRowsFrom = std::max(nearEnd, barBottom - r.bottom);
    const Length bottomRowsTo = std::min(border, barBottom - r.top);
    for (Length inset = bottomRowsFrom; inset < bottomRowsTo; ++inset)
        frame(inset);

    dc->SelectObject(previousFont);
    dc->SetBkMode(previousMode);
    dc->SetTextColor(previousTextColour);
    DeleteObject(mainFont);
    dc->SelectClipRgn(nullptr);
    DeleteObject(iconFont);
    DeleteObject(region);
}
