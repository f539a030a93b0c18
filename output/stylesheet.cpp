// The menu's general style sheet. Every selector names the instance by the
// "$ID$" token, which the host replaces with the object's identifier.
#include "core/sitora_extension.h"
#include "output/css_escape.h"
#include "output/style_format.h"

namespace {

// Builds the sheet line by line; every line ends with CR LF.
class CssSheet {
public:
    // Starts a rule block. selector holds the selector line or lines exactly
    // as written, without the last line end.
    void Begin(const WCHAR* selector)
    {
        m_text += selector;
        m_text += u"\r\n{\r\n";
    }
    void End() { m_text += u"}\r\n"; }

    void Declare(const WCHAR* property, const CString& value, const WCHAR* indent = u"   ")
    {
        m_text += indent;
        m_text += property;
        m_text += u": ";
        m_text += value;
        m_text += u";\r\n";
    }
    void Declare(const WCHAR* property, const WCHAR* value, const WCHAR* indent = u"   ")
    {
        Declare(property, CString(value), indent);
    }
    void Line(const CString& line) { m_text += line; }

    CString Text() const { return m_text; }

private:
    CString m_text;
};

CString Px(int value) { return IntToString(value) + u"px"; }

CString FontPx(int points) { return FontSizeToCSS(points) + u"px"; }

CString Padding(const RECT& padding)
{
    return Px(padding.top) + u" " + Px(padding.right) + u" " + Px(padding.bottom) + u" " + Px(padding.left);
}

CString FontFamily(const CString& name) { return CString(u"\"") + EscapeCssString(name) + u"\""; }

const WCHAR* Choose(int flag, const WCHAR* on, const WCHAR* off) { return flag ? on : off; }

} // namespace

CString CSitoraExtension::GetCSS()
{
    CssSheet css;

    css.Begin(u"#$ID$, #$ID$ ul ");
    css.Declare(u"list-style", u"none");
    css.End();

    // The bar.
    css.Begin(u"#$ID$ ");
    css.Declare(u"display", u"block");
    css.Declare(u"font-size", FontPx(m_nFontSize));
    css.Declare(u"position", u"relative");
    css.Declare(u"left", u"0");
    css.Declare(u"top", u"0");
    css.Declare(u"width", u"100%");
    css.Declare(u"background-color", ColorToCSS(m_clrBackground));
    css.Declare(u"border", Px(m_nBorderWidth) + u" solid " + ColorToCSS(m_clrBorder));
    css.Line(TextAlignToCSS(m_nTextAlign));
    css.Declare(u"padding", u"0");
    css.Declare(u"margin", u"0");
    css.End();

    css.Begin(u"#$ID$ > li ");
    css.Declare(u"display", u"inline-block");
    css.Declare(u"position", u"relative");
    css.End();

    // Main links.
    css.Begin(u"#$ID$ > li > a ");
    css.Declare(u"padding", Padding(m_rcPadding));
    css.Declare(u"font-family", FontFamily(m_strFontName));
    css.Declare(u"font-weight", Choose(m_bBold, u"bold", u"normal"));
    css.Declare(u"font-style", Choose(m_bItalic, u"italic", u"normal"));
    css.Declare(u"font-size", FontPx(m_nFontSize));
    css.Declare(u"display", u"block");
    css.Declare(u"color", ColorToCSS(m_clrText));
    css.Declare(u"text-decoration", Choose(m_bUnderline, u"underline", u"none"));
    css.End();

    css.Begin(u"#$ID$ > li > a:hover,\r\n"
              u"#$ID$ > li > a:active ");
    css.Declare(u"color", ColorToCSS(m_clrTextHover));
    css.End();

    // The bubble, hidden until its item carries the open class.
    css.Begin(u".$ID$-submenu ");
    css.Declare(u"border-radius", Px(m_nBorderRadius));
    css.Declare(u"position", u"absolute");
    css.Declare(u"display", u"block");
    css.Declare(u"visibility", u"hidden");
    css.Declare(u"opacity", u"0");
    css.Declare(u"padding", u"0");
    css.Line(TextAlignToCSS(m_nSubTextAlign));
    css.Declare(u"pointer-events", u"none");
    css.Declare(u"-webkit-transition", u"visibility 0s, opacity 0s");
    css.Declare(u"-moz-transition", u"visibility 0s, opacity 0s");
    css.Declare(u"transition", u"visibility 0s, opacity 0s");
    css.Declare(u"z-index", u"9999");
    css.End();

    // The bubble of an open item: centred on it and faded in.
    css.Begin(u".$ID$-open .$ID$-submenu ");
    css.Declare(u"width", u"16em");
    css.Declare(u"left", u"50%");
    css.Declare(u"margin", u"0 0 0 -8em");
    css.Declare(u"opacity", u"1");
    css.Declare(u"visibility", u"visible");
    css.Declare(u"pointer-events", u"auto");
    css.Declare(u"-webkit-transition", u"visibility 0s, opacity 0.3s");
    css.Declare(u"-moz-transition", u"visibility 0s, opacity 0.3s");
    css.Declare(u"transition", u"visibility 0s, opacity 0.3s", u"  ");
    css.End();

    css.Begin(u".$ID$-open-up .$ID$-submenu ");
    css.Declare(u"bottom", u"100%");
    css.Declare(u"padding-bottom", u"10px");
    css.End();

    css.Begin(u".$ID$-open-down .$ID$-submenu ");
    css.Declare(u"top", u"100%");
    css.Declare(u"padding-top", u"10px");
    css.End();

    css.Begin(u"#$ID$ > li:last-child .$ID$-submenu ");
    css.Declare(u"right", u"0");
    css.End();

    // The arrow: a zero-size box whose border edge toward the bar is coloured.
    css.Begin(u".$ID$-submenu:after ");
    css.Declare(u"border", u"solid transparent");
    css.Declare(u"content", u"\" \"");
    css.Declare(u"height", u"0");
    css.Declare(u"width", u"0");
    css.Declare(u"position", u"absolute");
    css.Declare(u"pointer-events", u"none");
    css.End();

    css.Begin(u".$ID$-open-up .$ID$-submenu:after ");
    css.Declare(u"top", u"100%");
    css.Declare(u"margin-top", u"-10px");
    css.End();

    css.Begin(u".$ID$-open-down .$ID$-submenu:after ");
    css.Declare(u"bottom", u"100%");
    css.Declare(u"margin-bottom", u"-10px");
    css.End();

    css.Begin(u".$ID$-submenu:after ");
    css.Declare(u"border-color", u"transparent");
    css.Declare(u"border-width", u"16px");
    css.Declare(u"margin-left", u"-16px");
    css.Declare(u"left", u"50%");
    css.End();

    css.Begin(u".$ID$-open-up .$ID$-submenu:after ");
    css.Declare(u"border-top-color", ColorToCSS(m_clrSubBackground));
    css.End();

    css.Begin(u".$ID$-open-down .$ID$-submenu:after ");
    css.Declare(u"border-bottom-color", ColorToCSS(m_clrSubBackground));
    css.End();

    css.Begin(u".$ID$-submenu > li ");
    css.Declare(u"display", u"block");
    css.Declare(u"background-color", ColorToCSS(m_clrSubBackground));
    css.Declare(u"position", u"relative");
    css.End();

    // Sub-menu links.
    css.Begin(u".$ID$-submenu > li > a ");
    css.Declare(u"padding", Padding(m_rcSubPadding));
    css.Declare(u"display", u"block");
    css.Declare(u"font-family", FontFamily(m_strFontName));
    css.Declare(u"font-weight", Choose(m_bSubBold, u"bold", u"normal"));
    css.Declare(u"font-style", Choose(m_bSubItalic, u"italic", u"normal"));
    css.Declare(u"font-size", FontPx(m_nSubFontSize));
    css.Declare(u"position", u"relative");
    css.Declare(u"color", ColorToCSS(m_clrSubText));
    css.Declare(u"text-decoration", Choose(m_bSubUnderline, u"underline", u"none"));
    css.Declare(u"border", u"4px solid " + ColorToCSS(m_clrSubBackground));
    css.Declare(u"-webkit-transition", u"all 0.2s");
    css.Declare(u"-moz-transition", u"all 0.2s");
    css.Declare(u"transition", u"all 0.2s");
    css.End();

    css.Begin(u".$ID$-submenu > li > a:hover,\r\n"
              u".$ID$-submenu > li > a:active ");
    css.Declare(u"background-color", ColorToCSS(m_clrSubBackgroundHover));
    css.Declare(u"color", ColorToCSS(m_clrSubTextHover));
    css.End();

    css.Begin(u"#$ID$ .main-icon");
    css.Declare(u"color", u"inherit");
    css.Declare(u"font-size", FontPx(m_nFontSize));
    css.Declare(u"margin-right", Px(m_nIconOffset));
    css.Declare(u"top", u"50%");
    css.Declare(u"margin-top", u"-0.5em");
    css.Declare(u"width", FontPx(m_nFontSize));
    css.End();

    css.Begin(u"#$ID$ .sub-icon");
    css.Declare(u"color", u"inherit");
    css.Declare(u"font-size", FontPx(m_nSubFontSize));
    css.Declare(u"margin-right", Px(m_nIconOffset));
    css.Declare(u"top", u"50%");
    css.Declare(u"margin-top", u"-0.5em");
    css.Declare(u"width", FontPx(m_nSubFontSize));
    css.End();

    // The narrow layout: items stack, sub-menus become full-width lists shown
    // only while their item is open, and the arrow is hidden.
    css.Line(u"@media screen and (max-width:" + Px(m_nBreakpoint) + u")\r\n{\r\n");

    css.Begin(u"#$ID$");
    css.Declare(u"font-size", u"100%");
    css.Declare(u"position", u"relative");
    css.Declare(u"padding", u"0");
    css.Declare(u"top", u"auto");
    css.End();

    css.Begin(u"#$ID$ > li ");
    css.Declare(u"display", u"block");
    css.Declare(u"margin", u"0");
    css.End();

    css.Begin(u"#$ID$ > li:first-child ");
    css.End();

    css.Begin(u"li.$ID$-open > a, #$ID$ > li > a:hover, #$ID$ > li > a:active ");
    css.Declare(u"background-color", ColorToCSS(m_clrSubBackgroundHover));
    css.Declare(u"color", ColorToCSS(m_clrSubTextHover));
    css.End();

    css.Begin(u".$ID$-submenu ");
    css.Declare(u"position", u"relative");
    css.Declare(u"display", u"none");
    css.Declare(u"width", u"100%");
    css.End();

    css.Begin(u".$ID$-submenu > li ");
    css.Declare(u"padding", u"0");
    css.End();

    // Sub-menu links take the main links' padding in the stacked layout.
    css.Begin(u".$ID$-submenu > li > a ");
    css.Declare(u"padding", Padding(m_rcPadding));
    css.End();

    css.Begin(u".$ID$-submenu:after ");
    css.Declare(u"display", u"none");
    css.End();

    css.Begin(u"#$ID$ .$ID$-open .$ID$-submenu ");
    css.Declare(u"display", u"block");
    css.Declare(u"width", u"100%");
    css.Declare(u"left", u"0");
    css.Declare(u"margin", u"0");
    css.Declare(u"padding", u"0");
    css.End();

    css.End(); // closes the media block
    return css.Text();
}
