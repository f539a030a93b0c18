// MenuStyle: the menu's settings that the record stores after its items,
// as one value. The extension object holds it, the Style page shows and
// returns it, the live preview draws it. kMenuStyleFields lists its fields
// once, in record order, with the names the program's reports give them;
// the record, the reports and the tests walk that table.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"

#include <array>
#include <variant>

struct MenuStyle {
    int m_nAnimation = 0;
    CString m_strFontName;
    int m_nFontSize = 0;
    int m_nTextAlign = 0;
    int m_nSubTextAlign = 0;
    RECT m_rcPadding{};
    RECT m_rcSubPadding{};
    int m_bBold = 0;
    int m_bItalic = 0;
    int m_bUnderline = 0;
    int m_bSubBold = 0;
    int m_bSubItalic = 0;
    int m_bSubUnderline = 0;
    CString m_strSubFontName;
    int m_nSubFontSize = 0;
    COLORREF m_clrText = 0;
    COLORREF m_clrTextHover = 0;
    COLORREF m_clrBackground = 0;
    COLORREF m_clrBackgroundHover = 0;
    COLORREF m_clrBorder = 0;
    COLORREF m_clrSubText = 0;
    COLORREF m_clrSubTextHover = 0;
    COLORREF m_clrSubBackground = 0;
    COLORREF m_clrSubBackgroundHover = 0;
    int m_nBorderRadius = 0;
    int m_nBorderWidth = 0;
    // Answered to the host; no page edits it, the sheet carries it through.
    int m_nDisplayMode = 0;
    int m_nBreakpoint = 0;
    int m_nIconOffset = 0;
    int m_nEvent = 0;

    bool operator==(const MenuStyle&) const = default;
};

// One field: its name and where it lives. An int member is a number, a
// COLORREF member a colour, a RECT four sides (left, top, right, bottom).
struct MenuStyleField {
    const char* name;
    std::variant<int MenuStyle::*, COLORREF MenuStyle::*, CString MenuStyle::*, RECT MenuStyle::*> member;
};

inline constexpr std::array<MenuStyleField, 30> kMenuStyleFields{{
    {"animation", &MenuStyle::m_nAnimation},
    {"fontName", &MenuStyle::m_strFontName},
    {"fontSize", &MenuStyle::m_nFontSize},
    {"textAlign", &MenuStyle::m_nTextAlign},
    {"subTextAlign", &MenuStyle::m_nSubTextAlign},
    {"padding", &MenuStyle::m_rcPadding},
    {"subPadding", &MenuStyle::m_rcSubPadding},
    {"bold", &MenuStyle::m_bBold},
    {"italic", &MenuStyle::m_bItalic},
    {"underline", &MenuStyle::m_bUnderline},
    {"subBold", &MenuStyle::m_bSubBold},
    {"subItalic", &MenuStyle::m_bSubItalic},
    {"subUnderline", &MenuStyle::m_bSubUnderline},
    {"subFontName", &MenuStyle::m_strSubFontName},
    {"subFontSize", &MenuStyle::m_nSubFontSize},
    {"textColor", &MenuStyle::m_clrText},
    {"textHoverColor", &MenuStyle::m_clrTextHover},
    {"backgroundColor", &MenuStyle::m_clrBackground},
    {"backgroundHoverColor", &MenuStyle::m_clrBackgroundHover},
    {"borderColor", &MenuStyle::m_clrBorder},
    {"subTextColor", &MenuStyle::m_clrSubText},
    {"subTextHoverColor", &MenuStyle::m_clrSubTextHover},
    {"subBackgroundColor", &MenuStyle::m_clrSubBackground},
    {"subBackgroundHoverColor", &MenuStyle::m_clrSubBackgroundHover},
    {"borderRadius", &MenuStyle::m_nBorderRadius},
    {"borderWidth", &MenuStyle::m_nBorderWidth},
    {"displayMode", &MenuStyle::m_nDisplayMode},
    {"breakpoint", &MenuStyle::m_nBreakpoint},
    {"iconOffset", &MenuStyle::m_nIconOffset},
    {"event", &MenuStyle::m_nEvent},
}};

// Calls visit(name, member) for every field of style, in record order.
template <class Style, class Visit>
void ForEachMenuStyleField(Style& style, Visit&& visit)
{
    for (const MenuStyleField& field : kMenuStyleFields)
        std::visit([&](auto member) { visit(field.name, style.*member); }, field.member);
}
