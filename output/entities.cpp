#include "output/entities.h"

CString EncodeEntities(const CString& text, bool quotes)
{
    CString result;
    result.Reserve(text.GetLength());
    for (const WCHAR ch : text.View()) {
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
