#include "platform/short_copy.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <numeric>

// Every count up to past the largest piece, copied to and from every
// nearby place in one buffer, both ways, overlapping or not: the result is
// memmove's, and no byte outside the target changes.
TEST(ShortCopy, MovesMatchMemmoveForEveryCountAndOverlap)
{
    constexpr size_t kBuffer = 200;
    for (size_t count = 0; count <= 140; ++count) {
        for (size_t from = 0; from + count <= kBuffer && from <= 40; ++from) {
            for (size_t to = 0; to + count <= kBuffer && to <= 40; ++to) {
                std::array<unsigned char, kBuffer> moved;
                std::iota(moved.begin(), moved.end(), 1);
                std::array<unsigned char, kBuffer> expected = moved;
                std::memmove(expected.data() + to, expected.data() + from, count);
                MoveShortBytes(moved.data() + to, moved.data() + from, count);
                ASSERT_EQ(moved, expected) << count << " bytes from " << from << " to " << to;
            }
        }
    }
}

TEST(ShortCopy, CopiesMatchMemcpyForEveryCount)
{
    std::array<unsigned char, 300> source;
    std::iota(source.begin(), source.end(), 7);
    for (size_t count = 0; count <= 260; ++count) {
        std::array<unsigned char, 300> copied{};
        std::array<unsigned char, 300> expected{};
        std::memcpy(expected.data() + 3, source.data() + 1, count);
        CopyShortBytes(copied.data() + 3, source.data() + 1, count);
        ASSERT_EQ(copied, expected) << count << " bytes";
    }
}
