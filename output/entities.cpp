#include "output/entities.h"

#include <string>

namespace {

// "&#", the value in decimal, ";".
void AppendReference(CString& out, unsigned value)
{
    out += u"&#";
    for (const char digit : std::to_string(value))
        out += static_cast<WCHAR>(digit);
    out += u';';
}

// The entity of a markup character, or null for one kept as it is.
const WCHAR* MarkupEntity(WCHAR ch, bool quotes)
{
    switch (ch) {
    case u'&':
        return u"&amp;";
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    case u'"':
        return quotes ? u"&quot;" : nullptr;
    case u'\'':
        return quotes ? u"&apos;" : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

// The units kept as they are go into the text a run at a time.
void AppendEncodedEntities(CString& out, std::u16string_view text, bool quotes)
{
    size_t kept = 0; // the first unit not yet appended
    for (size_t i = 0; i < text.size();) {
        const WCHAR ch = text[i];
        const WCHAR* entity = MarkupEntity(ch, quotes);
        if (entity == nullptr && ch <= 127) {
            ++i;
            continue;
        }
        out.Append(text.data() + kept, static_cast<int>(i - kept));
        // A surrogate pair is one character and gets one reference to its
        // code point; a reference to each half would show two replacement
        // characters in the page.
        const char32_t point = NextCodePoint(text, i);
        if (entity != nullptr)
            out += entity;
        else
            AppendReference(out, point);
        kept = i;
    }
    out.Append(text.data() + kept, static_cast<int>(text.size() - kept));
}

void AppendEscapedAttributeValue(CString& out, std::u16string_view value)
{
    size_t kept = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        const WCHAR ch = value[i];
        if (ch != u'"' && ch != u'<' && ch != u'>')
            continue;
        out.Append(value.data() + kept, static_cast<int>(i - kept));
        out += MarkupEntity(ch, true);
        kept = i + 1;
    }
    out.Append(value.data() + kept, static_cast<int>(value.size() - kept));
}

CString EncodeEntities(const CString& text, bool quotes)
{
    CString encoded;
    AppendEncodedEntities(encoded, text.View(), quotes);
    return encoded;
}

CString EscapeAttributeValue(const CString& value)
{
    CString escaped;
    AppendEscapedAttributeValue(escaped, value.View());
    return escaped;
}
