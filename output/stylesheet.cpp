// The menu's general style sheet. Every selector names the instance by the
// "$ID$" token, which the host replaces with the object's identifier.
#include "core/sitora_extension.h"
#include "output/css_escape.h"
#include "output/style_format.h"

#include <string_view>

namespace {

using namespace std::string_view_literals;

// Builds the sheet line by line, in one string with room for the whole
// sheet; every line ends with CR LF.
class CssSheet {
public:
    CssSheet() { m_text.Reserve(4096); }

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
    void Line(const CString& line) { m_text += line; }

    // The sheet; the builder is done with it.
    CString TakeText() { return std::move(m_text); }

private:
    void Put(std::u16string_view text) { m_text.Append(text.data(), static_cast<int>(text.size())); }

    CString m_text;
};

CString Px(int value) { return IntToString(value) + u"px"; }

CString FontPx(int points) { return FontSizeToCSS(points) + u"px"; }

CString Padding(const RECT& padding)
{
    return Px(padding.top) + u" " + Px(padding.right) + u" " + Px(padding.bottom) + u" " + Px(padding.left);
}

CString FontFamily(const CString& name) { return CString(u"\"") + EscapeCssString(name) + u"\""; }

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
    css.Declare(u"font-size"sv, FontPx(m_nFontSize).View());
    css.Declare(u"position"sv, u"relative"sv);
    css.Declare(u"left"sv, u"0"sv);
    css.Declare(u"top"sv, u"0"sv);
    css.Declare(u"width"sv, u"100%"sv);
    css.Declare(u"background-color"sv, ColorToCSS(m_clrBackground).View());
    css.Declare(u"border"sv, (Px(m_nBorderWidth) + u" solid " + ColorToCSS(m_clrBorder)).View());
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
    css.Declare(u"padding"sv, Padding(m_rcPadding).View());
    css.Declare(u"font-family"sv, FontFamily(m_strFontName).View());
    css.Declare(u"font-weight"sv, Choose(m_bBold, u"bold"sv, u"normal"sv));
    css.Declare(u"font-style"sv, Choose(m_bItalic, u"italic"sv, u"normal"sv));
    css.Declare(u"font-size"sv, FontPx(m_nFontSize).View());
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
    css.Declare(u"border-radius"sv, Px(m_nBorderRadius).View());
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
    css.Declare(u"padding"sv, Padding(m_rcSubPadding).View());
    css.Declare(u"display"sv, u"block"sv);
    css.Declare(u"font-family"sv, FontFamily(m_strFontName).View());
    css.Declare(u"font-weight"sv, Choose(m_bSubBold, u"bold"sv, u"normal"sv));
    css.Declare(u"font-style"sv, Choose(m_bSubItalic, u"italic"sv, u"normal"sv));
    css.Declare(u"font-size"sv, FontPx(m_nSubFontSize).View());
    css.Declare(u"position"sv, u"relative"sv);
    css.Declare(u"color"sv, ColorToCSS(m_clrSubText).View());
    css.Declare(u"text-decoration"sv, Choose(m_bSubUnderline, u"underline"sv, u"none"sv));
    css.Declare(u"border"sv, (u"4px solid " + ColorToCSS(m_clrSubBackground)).View());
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
    css.Declare(u"font-size"sv, FontPx(m_nFontSize).View());
    css.Declare(u"margin-right"sv, Px(m_nIconOffset).View());
    css.Declare(u"top"sv, u"50%"sv);
    css.Declare(u"margin-top"sv, u"-0.5em"sv);
    css.Declare(u"width"sv, FontPx(m_nFontSize).View());
    css.End();

    css.Begin(u"#$ID$ .sub-icon"sv);
    css.Declare(u"color"sv, u"inherit"sv);
    css.Declare(u"font-size"sv, FontPx(m_nSubFontSize).View());
    css.Declare(u"margin-right"sv, Px(m_nIconOffset).View());
    css.Declare(u"top"sv, u"50%"sv);
    css.Declare(u"margin-top"sv, u"-0.5em"sv);
    css.Declare(u"width"sv, FontPx(m_nSubFontSize).View());
    css.End();

    // The narrow layout: items stack, sub-menus become full-width lists shown
    // only while their item is open, and the arrow is hidden.
    css.Line(u"@media screen and (max-width:" + Px(m_nBreakpoint) + u")\r\n{\r\n");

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
    css.Declare(u"padding"sv, Padding(m_rcPadding).View());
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
