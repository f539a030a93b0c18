// Font-size rules for one responsive breakpoint, from the sizes kept for it.
#include "core/sitora_extension.h"
#include "output/style_format.h"
#include "output/text_template.h"

namespace {

enum Slot : unsigned char { kMainPx, kSubPx, kSlotCount };

// Each rule sets the font size, and for the icons also the width, to the
// same pixel number.
constexpr TextPiece kRules[] = {
    {u"#$ID$, #$ID$ > li > a\r\n"
     u"{\r\n"
     u"   font-size: ",
     kMainPx},
    {u"px;\r\n"
     u"}\r\n"
     u".$ID$-submenu > li > a\r\n"
     u"{\r\n"
     u"   font-size: ",
     kSubPx},
    {u"px;\r\n"
     u"}\r\n"
     u"#$ID$ .main-icon\r\n"
     u"{\r\n"
     u"   font-size: ",
     kMainPx},
    {u"px;\r\n"
     u"   width: ",
     kMainPx},
    {u"px;\r\n"
     u"}\r\n"
     u"#$ID$ .sub-icon\r\n"
     u"{\r\n"
     u"   font-size: ",
     kSubPx},
    {u"px;\r\n"
     u"   width: ",
     kSubPx},
    {u"px;\r\n"
     u"}\r\n",
     kNoSlot},
};

} // namespace

// Only the third argument, the breakpoint number, is used.
CString CSitoraExtension::GetBreakPointCSS(int, int, int breakpoint, int)
{
    int mainSize = 0;
    int subSize = 0;
    LookupBreakpointSizes(breakpoint, mainSize, subSize);
    if (mainSize == 0)
        mainSize = m_nFontSize;
    if (subSize == 0)
        subSize = m_nSubFontSize;

    const CString values[kSlotCount] = {FontSizeToCSS(mainSize), FontSizeToCSS(subSize)};
    return FillTemplate(kRules, values);
}
