// Scanning text eight code units at a time, where the processor has SSE2
// (every x86-64 one does). The encoders and the markup's scans use it. The
// texts they scan (captions, addresses, names) are mostly shorter than
// sixteen units, so the last block of a text is read like any other, with
// its last unit repeated: a scan either finds in the repeats only what the
// text holds anyway, or leaves them out (FirstUnits).
#pragma once

#include "platform/win_types.h"

#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>

// The next eight units from in; where fewer are left (but at least one),
// those, and the last of them repeated. The short case reads unit by unit:
// copying the units into a block first and reading that makes the
// processor wait for the copy, and reading past the text is not allowed.
inline __m128i LoadEight(const WCHAR* in, size_t left)
{
    if (left >= 8)
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const size_t last = left - 1;
    __m128i v = _mm_cvtsi32_si128(in[0]);
    v = _mm_insert_epi16(v, in[last < 1 ? last : 1], 1);
    v = _mm_insert_epi16(v, in[last < 2 ? last : 2], 2);
    v = _mm_insert_epi16(v, in[last < 3 ? last : 3], 3);
    v = _mm_insert_epi16(v, in[last < 4 ? last : 4], 4);
    v = _mm_insert_epi16(v, in[last < 5 ? last : 5], 5);
    v = _mm_insert_epi16(v, in[last < 6 ? last : 6], 6);
    v = _mm_insert_epi16(v, in[last < 7 ? last : 7], 7);
    return v;
}

// The mask bits of the first units units of eight.
inline unsigned FirstUnits(size_t units)
{
    return units >= 8 ? 0xFFFFu : (1u << (2 * units)) - 1;
}

// The units among the eight that equal ch, as two mask bits each.
inline unsigned UnitsEqualTo(__m128i v, WCHAR ch)
{
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, _mm_set1_epi16(static_cast<short>(ch)))));
}

// The mask bits of the block of text that starts at block, for the units
// that found(eight units) marks. A text of eight units or more ends with
// the eight units before its end, whose first ones were looked at already.
template <typename Found>
unsigned FoundInBlock(std::u16string_view text, size_t block, Found found)
{
    const size_t left = text.size() - block;
    if (left >= 8)
        return found(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + block)));
    if (text.size() >= 8)
        return found(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + text.size() - 8))) >>
               (2 * (8 - left));
    return found(LoadEight(text.data() + block, left)) & FirstUnits(left);
}
#endif

// Whether part, which is not empty, occurs in text.
inline bool ContainsPart(std::u16string_view text, std::u16string_view part)
{
#if defined(__SSE2__)
    // Only where the first unit of part is does the rest need comparing.
    for (size_t block = 0; block < text.size(); block += 8) {
        unsigned hits = FoundInBlock(text, block, [&](__m128i v) { return UnitsEqualTo(v, part[0]); });
        while (hits != 0) {
            const unsigned bit = static_cast<unsigned>(__builtin_ctz(hits));
            if (text.substr(block + bit / 2, part.size()) == part)
                return true;
            hits &= ~(3u << bit);
        }
    }
    return false;
#else
    return text.find(part) != std::u16string_view::npos;
#endif
}
