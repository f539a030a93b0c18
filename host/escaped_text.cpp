/*
 * Walks UTF-16 text one code point at a time and appends it to the caller's string as escaped
 * UTF-8. The style matters only for control characters without a short escape and for lone
 * surrogates.
 */
#include "host/escaped_text.h"

#include "platform/cstring.h"

namespace halyard::host {

namespace {

// Writes the lowest digits * 4 bits, highest digit first: 7 with four digits starts at shift 12
// and gives 0007.
void AppendHex(std::string& out, const char* prefix, unsigned value, int digits)
{
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kHexDigits[(value >> shift) & 0xF];
}

} // namespace

// A surrogate without its partner cannot be UTF-8: JSON keeps it as a \u
// escape, the outline shows the replacement character.
void AppendEscaped(std::string& out, std::u16string_view text, Escapes style)
{
    // NextCodePoint moves i on, so the loop has no step of its own.
    for (size_t i = 0; i < text.size();) {
        const char32_t point = NextCodePoint(text, i);
        switch (point) {
        case u'"': out += "\\\""; continue;
        case u'\\': out += "\\\\"; continue;
        case u'\n': out += "\\n"; continue;
        case u'\r': out += "\\r"; continue;
        case u'\t': out += "\\t"; continue;
        default: break;
        }
        if (point < 0x20) {
            if (style == Escapes::Json)
                AppendHex(out, "\\u", point, 4);
            else
                AppendHex(out, "\\x", point, 2);
        } else if (IsSurrogate(point)) {
            if (style == Escapes::Json)
                AppendHex(out, "\\u", point, 4);
            else
                AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, point);
        }
    }
}

} // namespace halyard::host
