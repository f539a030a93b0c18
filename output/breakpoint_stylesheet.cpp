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
    int mainSize = m_nFontSize;
    int subSize = 0;
    if (const CString* sizes = m_breakpointData.PLookup(IntToString(breakpoint).View())) {
        // Reading a number stops at the "|" after it (or at the end), so the
        // first field reads from the start of the entry and the second from
        // just after the first separator.
        mainSize = _wtoi(sizes->GetString());
        if (mainSize == 0)
            mainSize = m_nFontSize;
        const int separator = sizes->Find(u'|');
        subSize = separator < 0 ? 0 : _wtoi(sizes->GetString() + separator + 1);
    }
    if (subSize == 0)
        subSize = m_nSubFontSize;

    const CString values[kSlotCount] = {FontSizeToCSS(mainSize), FontSizeToCSS(subSize)};
    return FillTemplate(kRules, values);
}
