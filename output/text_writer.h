// Writes a page text: room is made before a part is written (once, for the
// whole text, where its length is known), and the parts are written
// straight into the room.
#pragma once

#include "platform/cstring.h"
#include "platform/short_copy.h"

#include <algorithm>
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
    // expected: the units the whole text takes, or is expected to take, or
    // 0 where that is not known. Room is made with MakeRoom before anything
    // is written.
    explicit TextWriter(size_t expected)
    {
        if (expected > 0) {
            const size_t units = expected < kMaxUnits ? expected : kMaxUnits;
            m_begin = m_pos = m_text.SetLengthForOverwrite(static_cast<int>(units));
            m_end = m_begin + units;
        }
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
        if (m_begin == m_block)
            return CString(std::u16string_view(m_block, static_cast<size_t>(m_pos - m_block)));
        m_text.SetLengthForOverwrite(static_cast<int>(m_pos - m_begin));
        return std::move(m_text);
    }

private:
    // A text whose length is expected is written straight into the storage
    // of its string, which the string leaves as it is until written. One of
    // unknown length (a short menu's markup) starts in a block on the
    // stack and is copied into a string of exactly its length; should it
    // outgrow the block, it goes on in a string.
    static constexpr size_t kBlockUnits = 4096;
    static constexpr size_t kMaxUnits = INT_MAX;

    // Kept out of line: most texts never need it.
    [[gnu::noinline]] void MoveOn(size_t units)
    {
        const size_t used = static_cast<size_t>(m_pos - m_begin);
        if (units > kMaxUnits - used)
            throw std::length_error("page text too long");
        // The room doubles at least, so that a text that keeps outgrowing
        // its estimate is copied a bounded number of times.
        const size_t room = std::max(units, std::min(used, kMaxUnits - used));
        if (m_begin == m_block) {
            m_text.Reserve(static_cast<int>(used + room));
            m_text.Append(m_block, static_cast<int>(used));
        } else {
            m_text.SetLengthForOverwrite(static_cast<int>(used));
        }
        m_begin = m_text.SetLengthForOverwrite(static_cast<int>(used + room));
        m_pos = m_begin + used;
        m_end = m_pos + room;
    }

    WCHAR m_block[kBlockUnits];
    CString m_text;
    WCHAR* m_begin = m_block;
    WCHAR* m_pos = m_block;
    WCHAR* m_end = m_block + kBlockUnits;
};
