#include "host/escaped_text.h"

#include "platform/cstring.h"

namespace halyard::host {

namespace {

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits)
{
    static const char kDigits[] = "0123456789ABCDEF";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
}

} // namespace

// A surrogate without its partner cannot be UTF-8: JSON keeps it as a \u
// escape, the outline shows the replacement character.
void AppendEscaped(std::string& out, std::u16string_view text, Escapes style)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        switch (unit) {
        case u'"': out += "\\\""; continue;
        case u'\\': out += "\\\\"; continue;
        case u'\n': out += "\\n"; continue;
        case u'\r': out += "\\r"; continue;
        case u'\t': out += "\\t"; continue;
        default: break;
        }
        if (unit < 0x20) {
            if (style == Escapes::Json)
                AppendHex(out, "\\u", unit, 4);
            else
                AppendHex(out, "\\x", unit, 2);
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            if (style == Escapes::Json)
                AppendHex(out, "\\u", unit, 4);
            else
                AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
}

} // namespace halyard::host
