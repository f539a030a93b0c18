// Copying the few bytes of a short text: a caption, an address, a piece of
// markup. Where the compiler knows a copy to be short, it writes it as a
// string instruction, which is slow to start on many processors; copies of
// up to 128 bytes are therefore done here as two overlapping blocks of the
// largest size that fits, and longer ones through a call that hides their
// length from the compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

[[gnu::noinline]] inline void CopyLongBytes(void* to, const void* from, size_t count)
{
    std::memcpy(to, from, count);
}

// As CopyShortBytes, for blocks that may overlap: both pieces are read
// before either is written.
inline void MoveShortBytes(void* to, const void* from, size_t count)
{
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    const auto move = [out, in, count](auto piece) {
        constexpr size_t kSize = sizeof piece;
        decltype(piece) head;
        decltype(piece) tail;
        std::memcpy(&head, in, kSize);
        std::memcpy(&tail, in + count - kSize, kSize);
        std::memcpy(out, &head, kSize);
        std::memcpy(out + count - kSize, &tail, kSize);
    };
    struct Bytes16 {
        unsigned char bytes[16];
    };
    if (count > 32)
        std::memmove(out, in, count);
    else if (count >= 16)
        move(Bytes16{});
    else if (count >= 8)
        move(std::uint64_t{});
    else if (count >= 4)
        move(std::uint32_t{});
    else if (count >= 2)
        move(std::uint16_t{});
    else if (count == 1)
        *out = *in;
}

inline void CopyShortBytes(void* to, const void* from, size_t count)
{
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    if (count > 128) {
        CopyLongBytes(out, in, count);
    } else if (count >= 64) {
        std::memcpy(out, in, 64);
        std::memcpy(out + count - 64, in + count - 64, 64);
    } else if (count >= 32) {
        std::memcpy(out, in, 32);
        std::memcpy(out + count - 32, in + count - 32, 32);
    } else if (count >= 16) {
        std::memcpy(out, in, 16);
        std::memcpy(out + count - 16, in + count - 16, 16);
    } else if (count >= 8) {
        std::memcpy(out, in, 8);
        std::memcpy(out + count - 8, in + count - 8, 8);
    } else if (count >= 4) {
        std::memcpy(out, in, 4);
        std::memcpy(out + count - 4, in + count - 4, 4);
    } else if (count >= 2) {
        std::memcpy(out, in, 2);
        std::memcpy(out + count - 2, in + count - 2, 2);
    } else if (count == 1) {
        *out = *in;
    }
}
