#include "output/entities.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The entities and references of the characters between two runs of plain
// ones, gathered and appended in one piece: a caption in a script outside
// ASCII is mostly references, one after another.
class ReferenceBuffer {
public:
    explicit ReferenceBuffer(CString& out) : m_out(out) {}

    void PutEntity(std::u16string_view entity)
    {
        MakeRoom(entity.size());
        for (WCHAR unit : entity)
            m_units[m_nUsed++] = unit;
    }

    // "&#", the value in decimal and ";".
    void PutReference(unsigned value)
    {
        WCHAR digits[10];
        size_t n = 0;
        do {
            digits[n++] = static_cast<WCHAR>(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
        MakeRoom(n + 3);
        m_units[m_nUsed++] = u'&';
        m_units[m_nUsed++] = u'#';
        while (n > 0)
            m_units[m_nUsed++] = digits[--n];
        m_units[m_nUsed++] = u';';
    }

    void Flush()
    {
        if (m_nUsed == 0)
            return;
        m_out.Append(m_units, static_cast<int>(m_nUsed));
        m_nUsed = 0;
    }

private:
    static constexpr size_t kUnits = 128;

    void MakeRoom(size_t units)
    {
        if (units > kUnits - m_nUsed)
            Flush();
    }

    CString& m_out;
    WCHAR m_units[kUnits];
    size_t m_nUsed = 0;
};

bool IsHighSurrogate(WCHAR ch)
{
    return ch >= 0xD800 && ch <= 0xDBFF;
}

bool IsLowSurrogate(WCHAR ch)
{
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

// Whether EncodeEntities writes ch as it is.
bool IsPlain(WCHAR ch, bool quotes)
{
    if (ch > 127 || ch == u'&' || ch == u'<' || ch == u'>')
        return false;
    return !quotes || (ch != u'"' && ch != u'\'');
}

// The end of the run of plain characters that starts at i. Where the
// processor has SSE2 (every x86-64 one does) eight code units are tested at
// a time: a unit is plain when it is at most 127 and none of the markup
// characters, the quotes included when quotes is set.
size_t PlainRunEnd(std::u16string_view units, size_t i, bool quotes)
{
#if defined(__SSE2__)
    const __m128i limit = _mm_set1_epi16(127);
    const __m128i amp = _mm_set1_epi16(u'&');
    const __m128i less = _mm_set1_epi16(u'<');
    const __m128i greater = _mm_set1_epi16(u'>');
    const __m128i quote = _mm_set1_epi16(quotes ? u'"' : u'&');
    const __m128i apostrophe = _mm_set1_epi16(quotes ? u'\'' : u'&');
    const __m128i sign = _mm_set1_epi16(static_cast<short>(0x8000));
    for (; i + 8 <= units.size(); i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units.data() + i));
        // Units above 127, compared as unsigned numbers by moving the sign.
        __m128i special = _mm_cmpgt_epi16(_mm_xor_si128(v, sign), _mm_xor_si128(limit, sign));
        special = _mm_or_si128(special, _mm_or_si128(_mm_cmpeq_epi16(v, amp), _mm_cmpeq_epi16(v, less)));
        special = _mm_or_si128(special, _mm_or_si128(_mm_cmpeq_epi16(v, greater), _mm_cmpeq_epi16(v, quote)));
        special = _mm_or_si128(special, _mm_cmpeq_epi16(v, apostrophe));
        const int hits = _mm_movemask_epi8(special);
        if (hits != 0)
            return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(hits))) / 2;
    }
#endif
    while (i < units.size() && IsPlain(units[i], quotes))
        ++i;
    return i;
}

// The end of the run from i that holds no double quote, "<" or ">".
size_t AttributeRunEnd(std::u16string_view value, size_t i)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i less = _mm_set1_epi16(u'<');
    const __m128i greater = _mm_set1_epi16(u'>');
    for (; i + 8 <= value.size(); i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(value.data() + i));
        const __m128i special = _mm_or_si128(_mm_cmpeq_epi16(v, quote),
                                             _mm_or_si128(_mm_cmpeq_epi16(v, less), _mm_cmpeq_epi16(v, greater)));
        const int hits = _mm_movemask_epi8(special);
        if (hits != 0)
            return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(hits))) / 2;
    }
#endif
    while (i < value.size() && value[i] != u'"' && value[i] != u'<' && value[i] != u'>')
        ++i;
    return i;
}

} // namespace

// Runs of characters that stay as they are go out in one piece.
void AppendEncodedEntities(CString& out, std::u16string_view units, bool quotes)
{
    ReferenceBuffer encoded(out);
    size_t i = 0;
    while (i < units.size()) {
        // The scan for a run's end is only started where a run starts, so
        // that characters encoded one after another cost no scan each.
        if (IsPlain(units[i], quotes)) {
            const size_t runStart = i;
            i = PlainRunEnd(units, i + 1, quotes);
            encoded.Flush();
            out.Append(units.data() + runStart, static_cast<int>(i - runStart));
            if (i == units.size())
                break;
        }
        const WCHAR ch = units[i];
        // A surrogate pair is one character and gets one reference to its
        // code point; a reference to each half would show two replacement
        // characters in the page.
        if (IsHighSurrogate(ch) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            encoded.PutReference(0x10000u + ((ch - 0xD800u) << 10) + (units[i + 1] - 0xDC00u));
            i += 2;
            continue;
        }
        switch (ch) {
        case u'&':
            encoded.PutEntity(u"&amp;");
            break;
        case u'<':
            encoded.PutEntity(u"&lt;");
            break;
        case u'>':
            encoded.PutEntity(u"&gt;");
            break;
        case u'"':
            encoded.PutEntity(u"&quot;");
            break;
        case u'\'':
            encoded.PutEntity(u"&apos;");
            break;
        default:
            encoded.PutReference(ch);
        }
        ++i;
    }
    encoded.Flush();
}

void AppendEscapedAttributeValue(CString& out, std::u16string_view value)
{
    size_t i = 0;
    while (i < value.size()) {
        const size_t runStart = i;
        i = AttributeRunEnd(value, i);
        if (i > runStart)
            out.Append(value.data() + runStart, static_cast<int>(i - runStart));
        if (i == value.size())
            break;
        const std::u16string_view entity = value[i] == u'"' ? u"&quot;" : value[i] == u'<' ? u"&lt;" : u"&gt;";
        out.Append(entity.data(), static_cast<int>(entity.size()));
        ++i;
    }
}

CString EncodeEntities(const CString& text, bool quotes)
{
    CString result;
    result.Reserve(text.GetLength());
    AppendEncodedEntities(result, text.View(), quotes);
    return result;
}

CString EscapeAttributeValue(const CString& value)
{
    CString result;
    result.Reserve(value.GetLength());
    AppendEscapedAttributeValue(result, value.View());
    return result;
}
