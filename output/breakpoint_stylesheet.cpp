// Font-size rules for one responsive breakpoint, from the sizes kept for it.
#include "core/sitora_extension.h"
#include "output/style_format.h"

#include <string_view>

namespace {

using namespace std::string_view_literals;

void Put(CString& text, std::u16string_view part)
{
    text.Append(part.data(), static_cast<int>(part.size()));
}

// One rule that sets the font size, and for the icons also the width, to the
// same pixel number.
void AppendSizeRule(CString& text, std::u16string_view selector, const CString& pixels, bool withWidth)
{
    Put(text, selector);
    Put(text, u"\r\n{\r\n   font-size: "sv);
    text += pixels;
    Put(text, u"px;\r\n"sv);
    if (withWidth) {
        Put(text, u"   width: "sv);
        text += pixels;
        Put(text, u"px;\r\n"sv);
    }
    Put(text, u"}\r\n"sv);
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
    text.Reserve(256);
    AppendSizeRule(text, u"#$ID$, #$ID$ > li > a"sv, main, false);
    AppendSizeRule(text, u".$ID$-submenu > li > a"sv, sub, false);
    AppendSizeRule(text, u"#$ID$ .main-icon"sv, main, true);
    AppendSizeRule(text, u"#$ID$ .sub-icon"sv, sub, true);
    return text;
}
