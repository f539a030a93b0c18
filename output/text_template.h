// A page text that is constant but for a few values, kept as a table of its
// constant runs, each followed by one of the values (or none).
#pragma once

#include "platform/cstring.h"

#include <span>
#include <string_view>

struct TextPiece {
    std::u16string_view text;
    // The value written after the text: an index into the values.
    unsigned char slot;
};

// The slot of a piece that has no value after it.
constexpr unsigned char kNoSlot = 0xFF;

// The pieces in order, each followed by the value in its slot.
inline CString FillTemplate(std::span<const TextPiece> pieces, std::span<const CString> values)
{
    CString text;
    for (const TextPiece& piece : pieces) {
        text.Append(piece.text.data(), static_cast<int>(piece.text.size()));
        if (piece.slot != kNoSlot)
            text += values[piece.slot];
    }
    return text;
}
