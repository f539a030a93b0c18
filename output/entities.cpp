#include "output/entities.h"

#include <algorithm>
#include <array>

namespace {

bool IsHighSurrogate(WCHAR ch)
{
    return ch >= 0xD800 && ch <= 0xDBFF;
}

bool IsLowSurrogate(WCHAR ch)
{
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

// The decimal digits of 0 to 99, two for each.
constexpr auto kDigitPairs = [] {
    std::array<WCHAR, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<WCHAR>(u'0' + i / 10);
        pairs[2 * i + 1] = static_cast<WCHAR>(u'0' + i % 10);
    }
    return pairs;
}();

// "&#", the value in decimal and ";". Values are at least 128 (three
// digits) and at most 1 114 111 (seven); the digits are written from the
// last, two at a time.
WCHAR* WriteReference(WCHAR* out, unsigned value)
{
    const size_t digits = value < 1000 ? 3 : value < 10000 ? 4 : value < 100000 ? 5 : value < 1000000 ? 6 : 7;
    out[0] = u'&';
    out[1] = u'#';
    WCHAR* const end = out + 2 + digits;
    *end = u';';
    WCHAR* at = end;
    for (; value >= 100; value /= 100) {
        at -= 2;
        std::copy_n(&kDigitPairs[2 * (value % 100)], 2, at);
    }
    if (value >= 10)
        std::copy_n(&kDigitPairs[2 * value], 2, at - 2);
    else
        at[-1] = static_cast<WCHAR>(u'0' + value);
    return end + 1;
}

template <size_t N>
WCHAR* WriteEntity(WCHAR* out, const WCHAR (&entity)[N])
{
    std::copy(entity, entity + N - 1, out);
    return out + N - 1;
}

// The entity of a markup character or quote that is not plain.
WCHAR* WriteMarkupEntity(WCHAR* out, WCHAR ch)
{
    switch (ch) {
    case u'&':
        return WriteEntity(out, u"&amp;");
    case u'<':
        return WriteEntity(out, u"&lt;");
    case u'>':
        return WriteEntity(out, u"&gt;");
    case u'"':
        return WriteEntity(out, u"&quot;");
    default:
        return WriteEntity(out, u"&apos;");
    }
}

} // namespace

// Characters that are not kept often come one after another (a caption
// in a script outside ASCII): they are encoded in a row.
WCHAR* WriteEncodedCharacters(WCHAR* out, const WCHAR*& in, const WCHAR* end, bool quotes)
{
    do {
        const WCHAR ch = *in++;
        if (ch <= 127) {
            out = WriteMarkupEntity(out, ch);
            continue;
        }
        // A surrogate pair is one character and gets one reference to its
        // code point; a reference to each half would show two replacement
        // characters in the page.
        if (IsHighSurrogate(ch) && in != end && IsLowSurrogate(*in))
            out = WriteReference(out, 0x10000u + ((ch - 0xD800u) << 10) + (*in++ - 0xDC00u));
        else
            out = WriteReference(out, ch);
    } while (in != end && !IsPlainCaptionUnit(*in, quotes));
    return out;
}

WCHAR* WriteAttributeEntity(WCHAR* out, WCHAR ch)
{
    if (ch == u'"')
        return WriteEntity(out, u"&quot;");
    if (ch == u'<')
        return WriteEntity(out, u"&lt;");
    return WriteEntity(out, u"&gt;");
}

bool HasQuotes(std::u16string_view text)
{
#if defined(__SSE2__)
    for (size_t block = 0; block < text.size(); block += 8) {
        if (FoundInBlock(text, block, [](__m128i v) { return UnitsEqualTo(v, u'"') | UnitsEqualTo(v, u'\''); }) != 0)
            return true;
    }
    return false;
#else
    return text.find_first_of(u"\"'") != std::u16string_view::npos;
#endif
}

namespace {

// Encodes a text of any length through a block on the stack, a part at a
// time, so that the result is not first made as long as the most it could
// become.
template <typename Write>
CString EncodeInParts(std::u16string_view text, Write write)
{
    constexpr size_t kPartUnits = 256;
    WCHAR block[kPartUnits * kEncodedRoomPerUnit];
    CString result;
    result.Reserve(static_cast<int>(text.size()));
    while (!text.empty()) {
        size_t part = std::min(kPartUnits, text.size());
        // A surrogate pair is one character: a part does not end between
        // its halves.
        if (part < text.size() && IsHighSurrogate(text[part - 1]))
            --part;
        const WCHAR* end = write(block, text.substr(0, part));
        result.Append(block, static_cast<int>(end - block));
        text.remove_prefix(part);
    }
    return result;
}

} // namespace

CString EncodeEntities(const CString& text, bool quotes)
{
    return EncodeInParts(
        text.View(), [quotes](WCHAR* out, std::u16string_view part) { return WriteEncodedEntities(out, part, quotes); });
}

CString EscapeAttributeValue(const CString& value)
{
    return EncodeInParts(value.View(), WriteEscapedAttributeValue);
}
