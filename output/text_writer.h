// Writes a page text: room is made before a part is written (once, for the
// whole text, where its length is known), and the parts are written
// straight into the room, through a block of the writer's own.
#pragma once

#include "platform/cstring.h"
#include "platform/short_copy.h"

#include <climits>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

// Copies n code units and answers the end of the copy. The values, names
// and markup pieces in a page text are mostly a few units long.
inline WCHAR* CopyUnits(WCHAR* out, const WCHAR* in, size_t n)
{
    CopyShortBytes(out, in, n * sizeof(WCHAR));
    return out + n;
}

class TextWriter {
public:
    // expected: the units the whole text takes, or is expected to take.
    // Room is made with MakeRoom before anything is written.
    explicit TextWriter(size_t expected)
    {
        if (expected > kBlockUnits)
            m_text.Reserve(static_cast<int>(expected < kMaxUnits ? expected : kMaxUnits));
    }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // Makes sure that the next units code units can be written.
    void MakeRoom(size_t units)
    {
        if (units > static_cast<size_t>(m_end - m_pos))
            MoveOn(units);
    }

    // Writes into room made before.
    void Put(std::u16string_view text) { m_pos = CopyUnits(m_pos, text.data(), text.size()); }

    // For writers of their own (encoders, numbers): where the next unit goes,
    // and after writing, where the written units end.
    WCHAR* Position() const { return m_pos; }
    void Advance(WCHAR* end) { m_pos = end; }

    // The text; the writer is done with it.
    CString Finish()
    {
        if (m_begin == m_block && m_text.IsEmpty())
            return CString(std::u16string_view(m_block, static_cast<size_t>(m_pos - m_block)));
        Settle();
        return std::move(m_text);
    }

private:
    // The text is written into a block on the stack, and whenever the
    // block is full it is appended to the string: each unit goes into the
    // string once, whereas writing into the string's own storage would
    // first have the string fill that with zeros. A short text is copied
    // into its string once, at its exact length.
    static constexpr size_t kBlockUnits = 4096;
    static constexpr size_t kMaxUnits = INT_MAX;

    // Puts what was written where it belongs: the block's units at the end
    // of the string, or, where room for more than the block holds was
    // made in the string itself, the string cut to what was written.
    void Settle()
    {
        if (m_begin == m_block)
            m_text.Append(m_block, static_cast<int>(m_pos - m_block));
        else
            m_text.GetBufferSetLength(static_cast<int>(m_pos - m_begin));
    }

    // Kept out of line: a page text needs it once for every block it fills.
    [[gnu::noinline]] void MoveOn(size_t units)
    {
        Settle();
        if (units <= kBlockUnits) {
            m_begin = m_pos = m_block;
            m_end = m_block + kBlockUnits;
            return;
        }
        // More than the block holds (a very long caption): the room is made
        // at the end of the string.
        const size_t used = static_cast<size_t>(m_text.GetLength());
        if (units > kMaxUnits - used)
            throw std::length_error("page text too long");
        m_begin = m_text.GetBufferSetLength(static_cast<int>(used + units));
        m_pos = m_begin + used;
        m_end = m_pos + units;
    }

    WCHAR m_block[kBlockUnits];
    CString m_text;
    WCHAR* m_begin = m_block;
    WCHAR* m_pos = m_block;
    WCHAR* m_end = m_block + kBlockUnits;
};
