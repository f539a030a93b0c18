// A page text that is constant but for a few values, kept as a table of its
// constant runs, each followed by one of the values (or none). The text is
// counted first and then written in one pass into a string of exactly its
// length.
#pragma once

#include "output/text_writer.h"
#include "platform/cstring.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

struct TextPiece {
    std::u16string_view text;
    // The value written after the text: an index into the values.
    unsigned char slot;
};

// The slot of a piece that has no value after it.
constexpr unsigned char kNoSlot = 0xFF;

// The text of the table Pieces with the values in its slots. The table is a
// template argument: every piece is written with the length of its
// constant run known when the module is compiled.
template <const auto& Pieces>
CString FillTemplate(std::span<const std::u16string_view> values)
{
    constexpr size_t kPieces = std::size(Pieces);
    constexpr size_t kConstantLength = [] {
        size_t length = 0;
        for (const TextPiece& piece : Pieces)
            length += piece.text.size();
        return length;
    }();
    size_t length = kConstantLength;
    for (const TextPiece& piece : Pieces)
        if (piece.slot != kNoSlot)
            length += values[piece.slot].size();
    TextWriter text(length);
    text.MakeRoom(length);
    [&]<size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                constexpr TextPiece piece = Pieces[I];
                text.Put(piece.text);
                if constexpr (piece.slot != kNoSlot)
                    text.Put(values[piece.slot]);
            }(),
            ...);
    }(std::make_index_sequence<kPieces>{});
    return text.Finish();
}
