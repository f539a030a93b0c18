// Encoders that keep text safe inside HTML markup.
#pragma once

#include "output/unit_blocks.h"
#include "platform/cstring.h"

#include <cstddef>
#include <string_view>

// Caption text for element content (quotes clear) or for an attribute value
// (quotes set): "&", "<" and ">" always become entities, the double quote
// and the apostrophe only with quotes set, and every code unit above 127
// becomes a decimal reference (a surrogate pair one to its code point).
CString EncodeEntities(const CString& text, bool quotes);

// An address, target or icon name for a double-quoted attribute: only the
// double quote, "<" and ">" are replaced, so that the value cannot end the
// attribute or the tag. Everything else, "&" in a query included, stays.
CString EscapeAttributeValue(const CString& value);

// Whether the text holds a double quote or an apostrophe: a caption without
// them encodes the same with quotes set as with quotes clear.
bool HasQuotes(std::u16string_view text);

// The same two encoders, writing straight into a page text: out must have
// room for kEncodedRoomPerUnit units for every code unit of the text, the
// most that one can become (a reference such as "&#65535;"). Both answer
// the end of what they wrote. Most of a text is copied as it is: that part
// is written inline, the characters to encode by the functions below.
constexpr size_t kEncodedRoomPerUnit = 8;
inline WCHAR* WriteEncodedEntities(WCHAR* out, std::u16string_view text, bool quotes);
inline WCHAR* WriteEscapedAttributeValue(WCHAR* out, std::u16string_view value);

// Encodes the characters from in on that the caption encoder does not keep,
// up to the next one that it keeps or the end; in moves past them.
WCHAR* WriteEncodedCharacters(WCHAR* out, const WCHAR*& in, const WCHAR* end, bool quotes);
// The entity of a double quote, "<" or ">".
WCHAR* WriteAttributeEntity(WCHAR* out, WCHAR ch);

// Whether the caption encoder keeps ch as it is. The markup characters all
// lie below 64: one below 64 is kept unless its bit is set in the mask.
inline bool IsPlainCaptionUnit(WCHAR ch, bool quotes)
{
    constexpr unsigned long long kMarkup = (1ull << u'&') | (1ull << u'<') | (1ull << u'>');
    constexpr unsigned long long kQuotes = (1ull << u'"') | (1ull << u'\'');
    return ch < 64 ? (((quotes ? kMarkup | kQuotes : kMarkup) >> ch) & 1) == 0 : ch <= 127;
}

inline bool IsPlainAttributeUnit(WCHAR ch)
{
    constexpr unsigned long long kEnds = (1ull << u'"') | (1ull << u'<') | (1ull << u'>');
    return ch >= 64 || ((kEnds >> ch) & 1) == 0;
}

#if defined(__SSE2__)
// The units of eight that the caption encoder or the attribute escaper
// does not keep, as two mask bits each.
inline unsigned CaptionSpecials(__m128i v, bool quotes)
{
    const __m128i sign = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i limit = _mm_set1_epi16(static_cast<short>(127 ^ 0x8000));
    __m128i special = _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(u'&')), _mm_cmpeq_epi16(v, _mm_set1_epi16(u'<')));
    special = _mm_or_si128(special, _mm_cmpeq_epi16(v, _mm_set1_epi16(u'>')));
    if (quotes) {
        special = _mm_or_si128(special, _mm_cmpeq_epi16(v, _mm_set1_epi16(u'"')));
        special = _mm_or_si128(special, _mm_cmpeq_epi16(v, _mm_set1_epi16(u'\'')));
    }
    // Units above 127, compared as unsigned numbers by moving the sign.
    special = _mm_or_si128(special, _mm_cmpgt_epi16(_mm_xor_si128(v, sign), limit));
    return static_cast<unsigned>(_mm_movemask_epi8(special));
}

inline unsigned AttributeSpecials(__m128i v)
{
    const __m128i special =
        _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(u'"')),
                     _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(u'<')), _mm_cmpeq_epi16(v, _mm_set1_epi16(u'>'))));
    return static_cast<unsigned>(_mm_movemask_epi8(special));
}

// Copies the units that are kept, eight at a time, up to the next one that
// is not or the end: the eight are stored whatever they hold (a unit of
// text has room for eight), and the copy stops at the first that is not
// kept. After eight kept units, the last units of the text are read as the
// eight that end it and stored over the ones just copied, which they
// repeat. Answers whether the text ended.
template <typename Specials>
bool CopyPlainRun(WCHAR*& out, const WCHAR*& in, const WCHAR* end, Specials specials)
{
    size_t left = static_cast<size_t>(end - in);
    if (left < 8) {
        // A repeated last unit is kept exactly when the last unit is.
        const __m128i v = LoadEight(in, left);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
        const unsigned hits = specials(v);
        const size_t plain = hits != 0 ? static_cast<size_t>(__builtin_ctz(hits)) / 2 : left;
        in += plain;
        out += plain;
        return hits == 0;
    }
    for (;;) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
        const unsigned hits = specials(v);
        if (hits != 0) {
            const size_t plain = static_cast<size_t>(__builtin_ctz(hits)) / 2;
            in += plain;
            out += plain;
            return false;
        }
        in += 8;
        out += 8;
        left -= 8;
        if (left == 0)
            return true;
        if (left < 8) {
            const size_t back = 8 - left;
            const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out - back), last);
            const unsigned lastHits = specials(last) >> (2 * back);
            const size_t plain = lastHits != 0 ? static_cast<size_t>(__builtin_ctz(lastHits)) / 2 : left;
            in += plain;
            out += plain;
            return lastHits == 0;
        }
    }
}
#endif

inline WCHAR* WriteEncodedEntities(WCHAR* out, std::u16string_view text, bool quotes)
{
    const WCHAR* in = text.data();
    const WCHAR* const end = in + text.size();
    while (in != end) {
#if defined(__SSE2__)
        if (CopyPlainRun(out, in, end, [quotes](__m128i v) { return CaptionSpecials(v, quotes); }))
            break;
#else
        if (IsPlainCaptionUnit(*in, quotes)) {
            *out++ = *in++;
            continue;
        }
#endif
        out = WriteEncodedCharacters(out, in, end, quotes);
    }
    return out;
}

inline WCHAR* WriteEscapedAttributeValue(WCHAR* out, std::u16string_view value)
{
    const WCHAR* in = value.data();
    const WCHAR* const end = in + value.size();
    while (in != end) {
#if defined(__SSE2__)
        if (CopyPlainRun(out, in, end, AttributeSpecials))
            break;
#else
        if (IsPlainAttributeUnit(*in)) {
            *out++ = *in++;
            continue;
        }
#endif
        out = WriteAttributeEntity(out, *in++);
    }
    return out;
}
