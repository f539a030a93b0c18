#include "output/entities.h"

CString EncodeEntities(const CString& text, bool quotes)
{
    CString result;
    result.Reserve(text.GetLength());
    const std::u16string_view units = text.View();
    for (size_t i = 0; i < units.size(); ++i) {
        const WCHAR ch = units[i];
        // A surrogate pair is one character and gets one reference to its
        // code point; a reference to each half would show two replacement
        // characters in the page.
        if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            const unsigned codePoint = 0x10000u + ((ch - 0xD800u) << 10) + (units[i + 1] - 0xDC00u);
            CString reference;
            reference.Format(u"&#%u;", codePoint);
            result += reference;
            ++i;
            continue;
        }
        switch (ch) {
        case u'&':
            result += u"&amp;";
            break;
        case u'<':
            result += u"&lt;";
            break;
        case u'>':
            result += u"&gt;";
            break;
        case u'"':
            result += quotes ? u"&quot;" : u"\"";
            break;
        case u'\'':
            result += quotes ? u"&apos;" : u"'";
            break;
        default:
            if (ch > 127) {
                CString reference;
                reference.Format(u"&#%u;", static_cast<unsigned>(ch));
                result += reference;
            } else {
                result += ch;
            }
        }
    }
    return result;
}

CString EscapeAttributeValue(const CString& value)
{
    CString result;
    result.Reserve(value.GetLength());
    for (const WCHAR ch : value.View()) {
        switch (ch) {
        case u'"':
            result += u"&quot;";
            break;
        case u'<':
            result += u"&lt;";
            break;
        case u'>':
            result += u"&gt;";
            break;
        default:
            result += ch;
        }
    }
    return result;
}
