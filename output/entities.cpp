#include "output/entities.h"

#include <string>
#include <string_view>

namespace {

bool IsHighSurrogate(WCHAR ch)
{
    return ch >= 0xD800 && ch <= 0xDBFF;
}

bool IsLowSurrogate(WCHAR ch)
{
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

// "&#", the value in decimal, ";".
void AppendReference(CString& out, unsigned value)
{
    out += u"&#";
    for (const char digit : std::to_string(value))
        out += static_cast<WCHAR>(digit);
    out += u';';
}

} // namespace

CString EncodeEntities(const CString& text, bool quotes)
{
    const std::u16string_view units = text.View();
    CString encoded;
    for (size_t i = 0; i < units.size(); ++i) {
        const WCHAR ch = units[i];
        if (ch == u'&')
            encoded += u"&amp;";
        else if (ch == u'<')
            encoded += u"&lt;";
        else if (ch == u'>')
            encoded += u"&gt;";
        else if (ch == u'"' && quotes)
            encoded += u"&quot;";
        else if (ch == u'\'' && quotes)
            encoded += u"&apos;";
        else if (ch <= 127)
            encoded += ch;
        // A surrogate pair is one character and gets one reference to its
        // code point; a reference to each half would show two replacement
        // characters in the page.
        else if (IsHighSurrogate(ch) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
            AppendReference(encoded, 0x10000u + ((ch - 0xD800u) << 10) + (units[++i] - 0xDC00u));
        else
            AppendReference(encoded, ch);
    }
    return encoded;
}

CString EscapeAttributeValue(const CString& value)
{
    CString escaped;
    for (const WCHAR ch : value.View()) {
        if (ch == u'"')
            escaped += u"&quot;";
        else if (ch == u'<')
            escaped += u"&lt;";
        else if (ch == u'>')
            escaped += u"&gt;";
        else
            escaped += ch;
    }
    return escaped;
}
