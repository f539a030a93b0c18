// The menu's general style sheet. Every selector names the instance by the
// "$ID$" token, which the host replaces with the object's identifier.
#include "core/sitora_extension.h"
#include "output/css_escape.h"
#include "output/style_format.h"
#include "output/text_template.h"

namespace {

// The values that the settings give the sheet.
enum Slot : unsigned char {
    // The enumerators are indexes into the values array of GetCSS, so both lists must keep the
    // same order; a slot added to one needs its value at the same place in the other. This size
    // serves the bar, the main links and the main icons' size and width. The bubble inherits it
    // from the bar, so its 16em width follows: 9 points give 12px and a bubble 192px wide, pulled
    // back by 96px to centre it.
    kFontPx,
    // Painted on the bar alone. Main items and links set no background of their own in the wide
    // layout, so this colour shows behind them.
    kBackground,
    // A bare number, since the next piece starts with "px solid ": a width of 1 and a black border
    // give "1px solid #000000".
    kBorderWidth,
    kBorderColor,
    // The piece before it ends its line and the piece after it starts a new property, so the value
    // must bring its own indentation, semicolon and CR LF. A bare word such as "center" would run
    // into the padding line and spoil both.
    kTextAlign, // a whole declaration line
    // Used twice: for the main links, and in the narrow layout for the sub-menu links as well,
    // where it replaces kSubPadding.
    kPadding,
    // Stands between double quotes in the sheet, for main and sub-menu links alike. The quotes
    // make it one family name, so a comma in it does not start a list of fallback fonts.
    kFontFamily,
    kBold,
    kItalic,
    // The resting colour of the main links. An icon inside such a link takes it too, because the
    // icon rules say "color: inherit".
    kTextColor,
    // Written even when the setting is off, as "none", because browsers underline links by
    // default.
    kUnderline,
    // Holds for the wide layout. The media block repeats the same hover selector later in the
    // sheet, so there kSubTextHoverColor wins.
    kTextHoverColor,
    // Rounds the bubble's box, not the bar's; the sheet adds the unit.
    kBorderRadius,
    // Set on the bubble because text-align is inherited: without it the sub-menu, which sits
    // inside the bar, would take the bar's alignment. It has the same whole-line form as
    // kTextAlign.
    kSubTextAlign, // a whole declaration line
    // Fills the arrow in both directions, the sub-menu items and the 4px border of their links, so
    // that the bubble looks like one surface. Hovering changes a link's background but not its
    // border, which leaves a frame of this colour around it.
    kSubBackground,
    // Applies in the wide layout; the narrow one overrides it with kPadding through the same
    // selector placed later.
    kSubPadding,
    kSubBold,
    kSubItalic,
    // Sizes the sub-menu links and their icons, but not the bubble, whose em width depends on
    // kFontPx.
    kSubFontPx,
    kSubTextColor,
    kSubUnderline,
    // Marks a sub-menu link under the pointer or being pressed. In the narrow layout it also marks
    // a main link that is hovered, pressed or open, together with kSubTextHoverColor.
    kSubBackgroundHover,
    kSubTextHoverColor,
    // One gap, in pixels, to the right of main and sub-menu icons alike.
    kIconOffset,
    // The limit is inclusive: with 480, a viewport 480px wide gets the stacked layout and one of
    // 481px does not. The media block must stay last in the sheet, since its rules override
    // earlier ones of equal weight by their order.
    kBreakpoint,
    // Must stay last, as it sizes the values array. A value missing there would still compile and
    // leave an empty text at the end.
    kSlotCount
};

// The sheet, line by line; every line ends with CR LF. A piece runs up to
// the place of a value, and the next piece goes on after it.
constexpr TextPiece kSheet[] = {
    {u"#$ID$, #$ID$ ul \r\n"
     u"{\r\n"
     u"   list-style: none;\r\n"
     u"}\r\n"
     // The bar.
     u"#$ID$ \r\n"
     u"{\r\n"
     u"   display: block;\r\n"
     u"   font-size: ",
     kFontPx},
    {u"px;\r\n"
     u"   position: relative;\r\n"
     u"   left: 0;\r\n"
     u"   top: 0;\r\n"
     u"   width: 100%;\r\n"
     u"   background-color: ",
     kBackground},
    {u";\r\n"
     u"   border: ",
     kBorderWidth},
    {u"px solid ", kBorderColor},
    {u";\r\n", kTextAlign},
    {u"   padding: 0;\r\n"
     u"   margin: 0;\r\n"
     u"}\r\n"
     u"#$ID$ > li \r\n"
     u"{\r\n"
     u"   display: inline-block;\r\n"
     u"   position: relative;\r\n"
     u"}\r\n"
     // Main links.
     u"#$ID$ > li > a \r\n"
     u"{\r\n"
     u"   padding: ",
     kPadding},
    {u";\r\n"
     u"   font-family: \"",
     kFontFamily},
    {u"\";\r\n"
     u"   font-weight: ",
     kBold},
    {u";\r\n"
     u"   font-style: ",
     kItalic},
    {u";\r\n"
     u"   font-size: ",
     kFontPx},
    {u"px;\r\n"
     u"   display: block;\r\n"
     u"   color: ",
     kTextColor},
    {u";\r\n"
     u"   text-decoration: ",
     kUnderline},
    {u";\r\n"
     u"}\r\n"
     u"#$ID$ > li > a:hover,\r\n"
     u"#$ID$ > li > a:active \r\n"
     u"{\r\n"
     u"   color: ",
     kTextHoverColor},
    {u";\r\n"
     u"}\r\n"
     // The bubble, hidden until its item carries the open class.
     u".$ID$-submenu \r\n"
     u"{\r\n"
     u"   border-radius: ",
     kBorderRadius},
    {u"px;\r\n"
     u"   position: absolute;\r\n"
     u"   display: block;\r\n"
     u"   visibility: hidden;\r\n"
     u"   opacity: 0;\r\n"
     u"   padding: 0;\r\n",
     kSubTextAlign},
    {u"   pointer-events: none;\r\n"
     u"   -webkit-transition: visibility 0s, opacity 0s;\r\n"
     u"   -moz-transition: visibility 0s, opacity 0s;\r\n"
     u"   transition: visibility 0s, opacity 0s;\r\n"
     u"   z-index: 9999;\r\n"
     u"}\r\n"
     // The bubble of an open item: centred on it and faded in.
     u".$ID$-open .$ID$-submenu \r\n"
     u"{\r\n"
     u"   width: 16em;\r\n"
     u"   left: 50%;\r\n"
     u"   margin: 0 0 0 -8em;\r\n"
     u"   opacity: 1;\r\n"
     u"   visibility: visible;\r\n"
     u"   pointer-events: auto;\r\n"
     u"   -webkit-transition: visibility 0s, opacity 0.3s;\r\n"
     u"   -moz-transition: visibility 0s, opacity 0.3s;\r\n"
     u"  transition: visibility 0s, opacity 0.3s;\r\n"
     u"}\r\n"
     u".$ID$-open-up .$ID$-submenu \r\n"
     u"{\r\n"
     u"   bottom: 100%;\r\n"
     u"   padding-bottom: 10px;\r\n"
     u"}\r\n"
     u".$ID$-open-down .$ID$-submenu \r\n"
     u"{\r\n"
     u"   top: 100%;\r\n"
     u"   padding-top: 10px;\r\n"
     u"}\r\n"
     u"#$ID$ > li:last-child .$ID$-submenu \r\n"
     u"{\r\n"
     u"   right: 0;\r\n"
     u"}\r\n"
     // The arrow: a zero-size box whose border edge toward the bar is
     // coloured.
     u".$ID$-submenu:after \r\n"
     u"{\r\n"
     u"   border: solid transparent;\r\n"
     u"   content: \" \";\r\n"
     u"   height: 0;\r\n"
     u"   width: 0;\r\n"
     u"   position: absolute;\r\n"
     u"   pointer-events: none;\r\n"
     u"}\r\n"
     u".$ID$-open-up .$ID$-submenu:after \r\n"
     u"{\r\n"
     u"   top: 100%;\r\n"
     u"   margin-top: -10px;\r\n"
     u"}\r\n"
     u".$ID$-open-down .$ID$-submenu:after \r\n"
     u"{\r\n"
     u"   bottom: 100%;\r\n"
     u"   margin-bottom: -10px;\r\n"
     u"}\r\n"
     u".$ID$-submenu:after \r\n"
     u"{\r\n"
     u"   border-color: transparent;\r\n"
     u"   border-width: 16px;\r\n"
     u"   margin-left: -16px;\r\n"
     u"   left: 50%;\r\n"
     u"}\r\n"
     u".$ID$-open-up .$ID$-submenu:after \r\n"
     u"{\r\n"
     u"   border-top-color: ",
     kSubBackground},
    {u";\r\n"
     u"}\r\n"
     u".$ID$-open-down .$ID$-submenu:after \r\n"
     u"{\r\n"
     u"   border-bottom-color: ",
     kSubBackground},
    {u";\r\n"
     u"}\r\n"
     u".$ID$-submenu > li \r\n"
     u"{\r\n"
     u"   display: block;\r\n"
     u"   background-color: ",
     kSubBackground},
    {u";\r\n"
     u"   position: relative;\r\n"
     u"}\r\n"
     // Sub-menu links.
     u".$ID$-submenu > li > a \r\n"
     u"{\r\n"
     u"   padding: ",
     kSubPadding},
    {u";\r\n"
     u"   display: block;\r\n"
     u"   font-family: \"",
     kFontFamily},
    {u"\";\r\n"
     u"   font-weight: ",
     kSubBold},
    {u";\r\n"
     u"   font-style: ",
     kSubItalic},
    {u";\r\n"
     u"   font-size: ",
     kSubFontPx},
    {u"px;\r\n"
     u"   position: relative;\r\n"
     u"   color: ",
     kSubTextColor},
    {u";\r\n"
     u"   text-decoration: ",
     kSubUnderline},
    {u";\r\n"
     u"   border: 4px solid ",
     kSubBackground},
    {u";\r\n"
     u"   -webkit-transition: all 0.2s;\r\n"
     u"   -moz-transition: all 0.2s;\r\n"
     u"   transition: all 0.2s;\r\n"
     u"}\r\n"
     u".$ID$-submenu > li > a:hover,\r\n"
     u".$ID$-submenu > li > a:active \r\n"
     u"{\r\n"
     u"   background-color: ",
     kSubBackgroundHover},
    {u";\r\n"
     u"   color: ",
     kSubTextHoverColor},
    {u";\r\n"
     u"}\r\n"
     u"#$ID$ .main-icon\r\n"
     u"{\r\n"
     u"   color: inherit;\r\n"
     u"   font-size: ",
     kFontPx},
    {u"px;\r\n"
     u"   margin-right: ",
     kIconOffset},
    {u"px;\r\n"
     u"   top: 50%;\r\n"
     u"   margin-top: -0.5em;\r\n"
     u"   width: ",
     kFontPx},
    {u"px;\r\n"
     u"}\r\n"
     u"#$ID$ .sub-icon\r\n"
     u"{\r\n"
     u"   color: inherit;\r\n"
     u"   font-size: ",
     kSubFontPx},
    {u"px;\r\n"
     u"   margin-right: ",
     kIconOffset},
    {u"px;\r\n"
     u"   top: 50%;\r\n"
     u"   margin-top: -0.5em;\r\n"
     u"   width: ",
     kSubFontPx},
    {u"px;\r\n"
     u"}\r\n"
     // The narrow layout: items stack, sub-menus become full-width lists
     // shown only while their item is open, and the arrow is hidden.
     u"@media screen and (max-width:",
     kBreakpoint},
    {u"px)\r\n"
     u"{\r\n"
     u"#$ID$\r\n"
     u"{\r\n"
     u"   font-size: 100%;\r\n"
     u"   position: relative;\r\n"
     u"   padding: 0;\r\n"
     u"   top: auto;\r\n"
     u"}\r\n"
     u"#$ID$ > li \r\n"
     u"{\r\n"
     u"   display: block;\r\n"
     u"   margin: 0;\r\n"
     u"}\r\n"
     u"#$ID$ > li:first-child \r\n"
     u"{\r\n"
     u"}\r\n"
     u"li.$ID$-open > a, #$ID$ > li > a:hover, #$ID$ > li > a:active \r\n"
     u"{\r\n"
     u"   background-color: ",
     kSubBackgroundHover},
    {u";\r\n"
     u"   color: ",
     kSubTextHoverColor},
    {u";\r\n"
     u"}\r\n"
     u".$ID$-submenu \r\n"
     u"{\r\n"
     u"   position: relative;\r\n"
     u"   display: none;\r\n"
     u"   width: 100%;\r\n"
     u"}\r\n"
     u".$ID$-submenu > li \r\n"
     u"{\r\n"
     u"   padding: 0;\r\n"
     u"}\r\n"
     // Sub-menu links take the main links' padding in the stacked layout.
     u".$ID$-submenu > li > a \r\n"
     u"{\r\n"
     u"   padding: ",
     kPadding},
    {u";\r\n"
     u"}\r\n"
     u".$ID$-submenu:after \r\n"
     u"{\r\n"
     u"   display: none;\r\n"
     u"}\r\n"
     u"#$ID$ .$ID$-open .$ID$-submenu \r\n"
     u"{\r\n"
     u"   display: block;\r\n"
     u"   width: 100%;\r\n"
     u"   left: 0;\r\n"
     u"   margin: 0;\r\n"
     u"   padding: 0;\r\n"
     u"}\r\n"
     u"}\r\n", // closes the media block
     kNoSlot},
};

// "<top>px <right>px <bottom>px <left>px".
CString PaddingToCSS(const RECT& padding)
{
    // CSS reads four paddings clockwise from the top, which is not the member order of RECT. A
    // RECT with left 4, top 1, right 2 and bottom 3 gives "1px 2px 3px 4px".
    return IntToString(padding.top) + u"px " + IntToString(padding.right) + u"px " + IntToString(padding.bottom) +
           u"px " + IntToString(padding.left) + u"px";
}

// Picks the CSS keyword for a stored switch; any nonzero flag counts as on.
CString Choose(int flag, const WCHAR* on, const WCHAR* off)
{
    return CString(flag ? on : off);
}

} // namespace

// Turns each setting into its CSS text first and then fills the sheet with the results. The font
// name is the only free text among them and is escaped, because a quote in it would otherwise end
// the quoted family name early. The other values are numbers, colours and fixed words made by the
// helpers.
CString CSitoraExtension::GetCSS()
{
    // In the order of the slots.
    const CString values[kSlotCount] = {
        FontSizeToCSS(m_nFontSize),                      // kFontPx
        ColorToCSS(m_clrBackground),                     // kBackground
        IntToString(m_nBorderWidth),                     // kBorderWidth
        ColorToCSS(m_clrBorder),                         // kBorderColor
        TextAlignToCSS(m_nTextAlign),                    // kTextAlign
        PaddingToCSS(m_rcPadding),                       // kPadding
        EscapeCssString(m_strFontName),                  // kFontFamily
        Choose(m_bBold, u"bold", u"normal"),             // kBold
        Choose(m_bItalic, u"italic", u"normal"),         // kItalic
        ColorToCSS(m_clrText),                           // kTextColor
        Choose(m_bUnderline, u"underline", u"none"),     // kUnderline
        ColorToCSS(m_clrTextHover),                      // kTextHoverColor
        IntToString(m_nBorderRadius),                    // kBorderRadius
        TextAlignToCSS(m_nSubTextAlign),                 // kSubTextAlign
        ColorToCSS(m_clrSubBackground),                  // kSubBackground
        PaddingToCSS(m_rcSubPadding),                    // kSubPadding
        Choose(m_bSubBold, u"bold", u"normal"),          // kSubBold
        Choose(m_bSubItalic, u"italic", u"normal"),      // kSubItalic
        FontSizeToCSS(m_nSubFontSize),                   // kSubFontPx
        ColorToCSS(m_clrSubText),                        // kSubTextColor
        Choose(m_bSubUnderline, u"underline", u"none"),  // kSubUnderline
        ColorToCSS(m_clrSubBackgroundHover),             // kSubBackgroundHover
        ColorToCSS(m_clrSubTextHover),                   // kSubTextHoverColor
        IntToString(m_nIconOffset),                      // kIconOffset
        IntToString(m_nBreakpoint),                      // kBreakpoint
    };
    // A slot named by several pieces gets the same text at each place, so one setting cannot
    // differ between rules. The last piece carries kNoSlot because nothing follows the closing
    // brace. The "$ID$" tokens are still in the answer, for the host to replace.
    return FillTemplate(kSheet, values);
}
