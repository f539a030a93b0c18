#include "output/css_escape.h"

namespace {

bool NeedsEscape(WCHAR ch)
{
    return ch < 32 || ch == 127 || ch == u'"' || ch == u'\\' || ch == u'<' || ch == u'>';
}

} // namespace

bool NeedsCssEscapes(std::u16string_view text)
{
    for (const WCHAR ch : text)
        if (NeedsEscape(ch))
            return true;
    return false;
}

CString EscapeCssString(const CString& text)
{
    CString escaped;
    escaped.Reserve(text.GetLength());
    for (const WCHAR ch : text.View()) {
        if (!NeedsEscape(ch)) {
            escaped += ch;
            continue;
        }
        // Every escaped code is below 128: one or two digits. The trailing
        // blank ends the escape, so a following hex digit or blank in the
        // name is not read as part of it.
        const char hex[] = "0123456789ABCDEF";
        escaped += u'\\';
        if (ch >= 16)
            escaped += static_cast<WCHAR>(hex[ch >> 4]);
        escaped += static_cast<WCHAR>(hex[ch & 15]);
        escaped += u' ';
    }
    return escaped;
}
