#include "output/css_escape.h"

namespace {

bool NeedsEscape(WCHAR ch)
{
    return ch < 32 || ch == 127 || ch == u'"' || ch == u'\\' || ch == u'<' || ch == u'>';
}

} // namespace

CString EscapeCssString(const CString& text)
{
    CString escaped;
    escaped.Reserve(text.GetLength());
    for (const WCHAR ch : text.View()) {
        if (!NeedsEscape(ch)) {
            escaped += ch;
            continue;
        }
        // The trailing blank ends the escape, so a following hex digit or
        // blank in the name is not read as part of it.
        CString code;
        code.Format(u"\\%X ", static_cast<unsigned int>(ch));
        escaped += code;
    }
    return escaped;
}
