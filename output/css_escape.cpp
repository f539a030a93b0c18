#include "output/css_escape.h"

CString EscapeCssString(const CString& text)
{
    CString escaped;
    for (const WCHAR ch : text.View()) {
        if (ch >= 32 && ch != 127 && ch != u'"' && ch != u'\\' && ch != u'<' && ch != u'>') {
            escaped += ch;
            continue;
        }
        // Every escaped code is below 128: one or two digits. The trailing
        // blank ends the escape, so a following hex digit or blank in the
        // name is not read as part of it.
        escaped += u'\\';
        if (ch >= 16)
            escaped += static_cast<WCHAR>(kHexDigits[ch >> 4]);
        escaped += static_cast<WCHAR>(kHexDigits[ch & 15]);
        escaped += u' ';
    }
    return escaped;
}
