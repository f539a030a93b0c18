// The menu's general style sheet. Every selector names the instance by the
// "$ID$" token, which the host replaces with the object's identifier.
#include "core/sitora_extension.h"
#include "output/css_escape.h"
#include "output/style_format.h"

#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// Builds the sheet line by line; every line ends with CR LF. The pieces,
// mostly a few characters each, are gathered in a block on the stack that
// holds a whole sheet of usual settings, and the text is made from it once;
// a longer sheet (very long font names) moves what the block holds into the
// text whenever the block is full.
class CssSheet {
public:
    // Starts a rule block. selector holds the selector line or lines exactly
    // as written, without the last line end.
    void Begin(std::u16string_view selector)
    {
        Put(selector);
        Put(u"\r\n{\r\n"sv);
    }
    void End() { Put(u"}\r\n"sv); }

    // The texts' lengths are mostly known when the module is compiled.
    void Declare(std::u16string_view property, std::u16string_view value, std::u16string_view indent = u"   "sv)
    {
        Put(indent);
        Put(property);
        Put(u": "sv);
        Put(value);
        Put(u";\r\n"sv);
    }
    // The same with a value of several pieces, written one after another
    // instead of joined into a text of its own first.
    void Declare(std::u16string_view property, std::initializer_list<std::u16string_view> value,
                 std::u16string_view indent = u"   "sv)
    {
        Put(indent);
        Put(property);
        Put(u": "sv);
        for (std::u16string_view piece : value)
            Put(piece);
        Put(u";\r\n"sv);
    }
    void Line(std::initializer_list<std::u16string_view> pieces)
    {
        for (std::u16string_view piece : pieces)
            Put(piece);
    }
    void Line(const CString& line) { Put(line.View()); }

    // The sheet; the builder is done with it.
    CString TakeText()
    {
        MoveBlockToText();
        return std::move(m_text);
    }

private:
    static constexpr size_t kBlockUnits = 4096;

    // Pieces are short: copied in pieces of eight, four, two and one code
    // units instead of through a call to the library's copy.
    void Put(std::u16string_view text)
    {
        size_t left = text.size();
        if (left > kBlockUnits - m_nUsed) {
            PutPastBlock(text);
            return;
        }
        WCHAR* out = m_block + m_nUsed;
        const WCHAR* in = text.data();
        m_nUsed += left;
        for (; left >= 8; left -= 8, out += 8, in += 8)
            std::memcpy(out, in, 16);
        if (left >= 4) {
            std::memcpy(out, in, 8);
            left -= 4, out += 4, in += 4;
        }
        if (left >= 2) {
            std::memcpy(out, in, 4);
            left -= 2, out += 2, in += 2;
        }
        if (left != 0)
            *out = *in;
    }

    // Kept out of line, so that Put stays small enough to be inlined where
    // it is used.
    [[gnu::noinline]] void PutPastBlock(std::u16string_view text)
    {
        MoveBlockToText();
        if (text.size() > kBlockUnits)
            m_text.Append(text.data(), static_cast<int>(text.size()));
        else
            Put(text);
    }

    void MoveBlockToText()
    {
        m_text.Append(m_block, static_cast<int>(m_nUsed));
        m_nUsed = 0;
    }

    WCHAR m_block[kBlockUnits];
    size_t m_nUsed = 0;
    CString m_text;
};

// "<value>px" as a declaration.
void DeclarePx(CssSheet& css, std::u16string_view property, int value)
{
    css.Declare(property, {IntToString(value).View(), u"px"sv});
}

// The pixel size of a font size in points.
void DeclareFontPx(CssSheet& css, std::u16string_view property, int points)
{
    css.Declare(property, {FontSizeToCSS(points).View(), u"px"sv});
}

// Top, right, bottom, left.
void DeclarePadding(CssSheet& css, const RECT& padding)
{
    const CString top = IntToString(padding.top);
    const CString right = IntToString(padding.right);
    const CString bottom = IntToString(padding.bottom);
    const CString left = IntToString(padding.left);
    css.Declare(u"padding"sv, {top.View(), u"px "sv, right.View(), u"px "sv, bottom.View(), u"px "sv, left.View(),
                               u"px"sv});
}

void DeclareFontFamily(CssSheet& css, const CString& name)
{
    css.Declare(u"font-family"sv, {u"\""sv, EscapeCssString(name).View(), u"\""sv});
}

std::u16string_view Choose(int flag, std::u16string_view on, std::u16string_view off) { return flag ? on : off; }

} // namespace

CString CSitoraExtension::GetCSS()
{
    CssSheet css;

    css.Begin(u"#$ID$, #$ID$ ul "sv);
    css.Declare(u"list-style"sv, u"none"sv);
    css.End();

    // The bar.
    css.Begin(u"#$ID$ "sv);
    css.Declare(u"display"sv, u"block"sv);
    DeclareFontPx(css, u"font-size"sv, m_nFontSize);
    css.Declare(u"position"sv, u"relative"sv);
    css.Declare(u"left"sv, u"0"sv);
    css.Declare(u"top"sv, u"0"sv);
    css.Declare(u"width"sv, u"100%"sv);
    css.Declare(u"background-color"sv, ColorToCSS(m_clrBackground).View());
    css.Declare(u"border"sv, {IntToString(m_nBorderWidth).View(), u"px solid "sv, ColorToCSS(m_clrBorder).View()});
    css.Line(TextAlignToCSS(m_nTextAlign));
    css.Declare(u"padding"sv, u"0"sv);
    css.Declare(u"margin"sv, u"0"sv);
    css.End();

    css.Begin(u"#$ID$ > li "sv);
    css.Declare(u"display"sv, u"inline-block"sv);
    css.Declare(u"position"sv, u"relative"sv);
    css.End();

    // Main links.
    css.Begin(u"#$ID$ > li > a "sv);
    DeclarePadding(css, m_rcPadding);
    DeclareFontFamily(css, m_strFontName);
    css.Declare(u"font-weight"sv, Choose(m_bBold, u"bold"sv, u"normal"sv));
    css.Declare(u"font-style"sv, Choose(m_bItalic, u"italic"sv, u"normal"sv));
    DeclareFontPx(css, u"font-size"sv, m_nFontSize);
    css.Declare(u"display"sv, u"block"sv);
    css.Declare(u"color"sv, ColorToCSS(m_clrText).View());
    css.Declare(u"text-decoration"sv, Choose(m_bUnderline, u"underline"sv, u"none"sv));
    css.End();

    css.Begin(u"#$ID$ > li > a:hover,\r\n"
              u"#$ID$ > li > a:active "sv);
    css.Declare(u"color"sv, ColorToCSS(m_clrTextHover).View());
    css.End();

    // The bubble, hidden until its item carries the open class.
    css.Begin(u".$ID$-submenu "sv);
    DeclarePx(css, u"border-radius"sv, m_nBorderRadius);
    css.Declare(u"position"sv, u"absolute"sv);
    css.Declare(u"display"sv, u"block"sv);
    css.Declare(u"visibility"sv, u"hidden"sv);
    css.Declare(u"opacity"sv, u"0"sv);
    css.Declare(u"padding"sv, u"0"sv);
    css.Line(TextAlignToCSS(m_nSubTextAlign));
    css.Declare(u"pointer-events"sv, u"none"sv);
    css.Declare(u"-webkit-transition"sv, u"visibility 0s, opacity 0s"sv);
    css.Declare(u"-moz-transition"sv, u"visibility 0s, opacity 0s"sv);
    css.Declare(u"transition"sv, u"visibility 0s, opacity 0s"sv);
    css.Declare(u"z-index"sv, u"9999"sv);
    css.End();

    // The bubble of an open item: centred on it and faded in.
    css.Begin(u".$ID$-open .$ID$-submenu "sv);
    css.Declare(u"width"sv, u"16em"sv);
    css.Declare(u"left"sv, u"50%"sv);
    css.Declare(u"margin"sv, u"0 0 0 -8em"sv);
    css.Declare(u"opacity"sv, u"1"sv);
    css.Declare(u"visibility"sv, u"visible"sv);
    css.Declare(u"pointer-events"sv, u"auto"sv);
    css.Declare(u"-webkit-transition"sv, u"visibility 0s, opacity 0.3s"sv);
    css.Declare(u"-moz-transition"sv, u"visibility 0s, opacity 0.3s"sv);
    css.Declare(u"transition"sv, u"visibility 0s, opacity 0.3s"sv, u"  "sv);
    css.End();

    css.Begin(u".$ID$-open-up .$ID$-submenu "sv);
    css.Declare(u"bottom"sv, u"100%"sv);
    css.Declare(u"padding-bottom"sv, u"10px"sv);
    css.End();

    css.Begin(u".$ID$-open-down .$ID$-submenu "sv);
    css.Declare(u"top"sv, u"100%"sv);
    css.Declare(u"padding-top"sv, u"10px"sv);
    css.End();

    css.Begin(u"#$ID$ > li:last-child .$ID$-submenu "sv);
    css.Declare(u"right"sv, u"0"sv);
    css.End();

    // The arrow: a zero-size box whose border edge toward the bar is coloured.
    css.Begin(u".$ID$-submenu:after "sv);
    css.Declare(u"border"sv, u"solid transparent"sv);
    css.Declare(u"content"sv, u"\" \""sv);
    css.Declare(u"height"sv, u"0"sv);
    css.Declare(u"width"sv, u"0"sv);
    css.Declare(u"position"sv, u"absolute"sv);
    css.Declare(u"pointer-events"sv, u"none"sv);
    css.End();

    css.Begin(u".$ID$-open-up .$ID$-submenu:after "sv);
    css.Declare(u"top"sv, u"100%"sv);
    css.Declare(u"margin-top"sv, u"-10px"sv);
    css.End();

    css.Begin(u".$ID$-open-down .$ID$-submenu:after "sv);
    css.Declare(u"bottom"sv, u"100%"sv);
    css.Declare(u"margin-bottom"sv, u"-10px"sv);
    css.End();

    css.Begin(u".$ID$-submenu:after "sv);
    css.Declare(u"border-color"sv, u"transparent"sv);
    css.Declare(u"border-width"sv, u"16px"sv);
    css.Declare(u"margin-left"sv, u"-16px"sv);
    css.Declare(u"left"sv, u"50%"sv);
    css.End();

    css.Begin(u".$ID$-open-up .$ID$-submenu:after "sv);
    css.Declare(u"border-top-color"sv, ColorToCSS(m_clrSubBackground).View());
    css.End();

    css.Begin(u".$ID$-open-down .$ID$-submenu:after "sv);
    css.Declare(u"border-bottom-color"sv, ColorToCSS(m_clrSubBackground).View());
    css.End();

    css.Begin(u".$ID$-submenu > li "sv);
    css.Declare(u"display"sv, u"block"sv);
    css.Declare(u"background-color"sv, ColorToCSS(m_clrSubBackground).View());
    css.Declare(u"position"sv, u"relative"sv);
    css.End();

    // Sub-menu links.
    css.Begin(u".$ID$-submenu > li > a "sv);
    DeclarePadding(css, m_rcSubPadding);
    css.Declare(u"display"sv, u"block"sv);
    DeclareFontFamily(css, m_strFontName);
    css.Declare(u"font-weight"sv, Choose(m_bSubBold, u"bold"sv, u"normal"sv));
    css.Declare(u"font-style"sv, Choose(m_bSubItalic, u"italic"sv, u"normal"sv));
    DeclareFontPx(css, u"font-size"sv, m_nSubFontSize);
    css.Declare(u"position"sv, u"relative"sv);
    css.Declare(u"color"sv, ColorToCSS(m_clrSubText).View());
    css.Declare(u"text-decoration"sv, Choose(m_bSubUnderline, u"underline"sv, u"none"sv));
    css.Declare(u"border"sv, {u"4px solid "sv, ColorToCSS(m_clrSubBackground).View()});
    css.Declare(u"-webkit-transition"sv, u"all 0.2s"sv);
    css.Declare(u"-moz-transition"sv, u"all 0.2s"sv);
    css.Declare(u"transition"sv, u"all 0.2s"sv);
    css.End();

    css.Begin(u".$ID$-submenu > li > a:hover,\r\n"
              u".$ID$-submenu > li > a:active "sv);
    css.Declare(u"background-color"sv, ColorToCSS(m_clrSubBackgroundHover).View());
    css.Declare(u"color"sv, ColorToCSS(m_clrSubTextHover).View());
    css.End();

    css.Begin(u"#$ID$ .main-icon"sv);
    css.Declare(u"color"sv, u"inherit"sv);
    DeclareFontPx(css, u"font-size"sv, m_nFontSize);
    DeclarePx(css, u"margin-right"sv, m_nIconOffset);
    css.Declare(u"top"sv, u"50%"sv);
    css.Declare(u"margin-top"sv, u"-0.5em"sv);
    DeclareFontPx(css, u"width"sv, m_nFontSize);
    css.End();

    css.Begin(u"#$ID$ .sub-icon"sv);
    css.Declare(u"color"sv, u"inherit"sv);
    DeclareFontPx(css, u"font-size"sv, m_nSubFontSize);
    DeclarePx(css, u"margin-right"sv, m_nIconOffset);
    css.Declare(u"top"sv, u"50%"sv);
    css.Declare(u"margin-top"sv, u"-0.5em"sv);
    DeclareFontPx(css, u"width"sv, m_nSubFontSize);
    css.End();

    // The narrow layout: items stack, sub-menus become full-width lists shown
    // only while their item is open, and the arrow is hidden.
    css.Line({u"@media screen and (max-width:"sv, IntToString(m_nBreakpoint).View(), u"px)\r\n{\r\n"sv});

    css.Begin(u"#$ID$"sv);
    css.Declare(u"font-size"sv, u"100%"sv);
    css.Declare(u"position"sv, u"relative"sv);
    css.Declare(u"padding"sv, u"0"sv);
    css.Declare(u"top"sv, u"auto"sv);
    css.End();

    css.Begin(u"#$ID$ > li "sv);
    css.Declare(u"display"sv, u"block"sv);
    css.Declare(u"margin"sv, u"0"sv);
    css.End();

    css.Begin(u"#$ID$ > li:first-child "sv);
    css.End();

    css.Begin(u"li.$ID$-open > a, #$ID$ > li > a:hover, #$ID$ > li > a:active "sv);
    css.Declare(u"background-color"sv, ColorToCSS(m_clrSubBackgroundHover).View());
    css.Declare(u"color"sv, ColorToCSS(m_clrSubTextHover).View());
    css.End();

    css.Begin(u".$ID$-submenu "sv);
    css.Declare(u"position"sv, u"relative"sv);
    css.Declare(u"display"sv, u"none"sv);
    css.Declare(u"width"sv, u"100%"sv);
    css.End();

    css.Begin(u".$ID$-submenu > li "sv);
    css.Declare(u"padding"sv, u"0"sv);
    css.End();

    // Sub-menu links take the main links' padding in the stacked layout.
    css.Begin(u".$ID$-submenu > li > a "sv);
    DeclarePadding(css, m_rcPadding);
    css.End();

    css.Begin(u".$ID$-submenu:after "sv);
    css.Declare(u"display"sv, u"none"sv);
    css.End();

    css.Begin(u"#$ID$ .$ID$-open .$ID$-submenu "sv);
    css.Declare(u"display"sv, u"block"sv);
    css.Declare(u"width"sv, u"100%"sv);
    css.Declare(u"left"sv, u"0"sv);
    css.Declare(u"margin"sv, u"0"sv);
    css.Declare(u"padding"sv, u"0"sv);
    css.End();

    css.End(); // closes the media block
    return css.TakeText();
}
