// Font-size rules for one responsive breakpoint, from the sizes kept for it.
#include "core/sitora_extension.h"
#include "output/style_format.h"

namespace {

void AppendLine(CString& text, const CString& line)
{
    text += line;
    text += u"\r\n";
}

// One rule that sets the font size, and for the icons also the width, to the
// same pixel number.
void AppendSizeRule(CString& text, const WCHAR* selector, const CString& pixels, bool withWidth)
{
    AppendLine(text, selector);
    AppendLine(text, u"{");
    AppendLine(text, u"   font-size: " + pixels + u"px;");
    if (withWidth)
        AppendLine(text, u"   width: " + pixels + u"px;");
    AppendLine(text, u"}");
}

} // namespace

// Only the third argument, the breakpoint number, is used.
CString CSitoraExtension::GetBreakPointCSS(int, int, int breakpoint, int)
{
    int mainSize = m_nFontSize;
    int subSize = 0;
    CString sizes;
    if (m_breakpointData.Lookup(IntToString(breakpoint), sizes)) {
        // Reading a number stops at the next "|", so the text after the first
        // separator reads as the second field.
        const int separator = sizes.Find(u'|');
        const CString mainField = separator < 0 ? sizes : sizes.Left(separator);
        const CString subField = separator < 0 ? CString() : sizes.Mid(separator + 1);
        mainSize = _wtoi(mainField);
        if (mainSize == 0)
            mainSize = m_nFontSize;
        subSize = _wtoi(subField);
    }
    if (subSize == 0)
        subSize = m_nSubFontSize;

    const CString main = FontSizeToCSS(mainSize);
    const CString sub = FontSizeToCSS(subSize);
    CString text;
    AppendSizeRule(text, u"#$ID$, #$ID$ > li > a", main, false);
    AppendSizeRule(text, u".$ID$-submenu > li > a", sub, false);
    AppendSizeRule(text, u"#$ID$ .main-icon", main, true);
    AppendSizeRule(text, u"#$ID$ .sub-icon", sub, true);
    return text;
}
