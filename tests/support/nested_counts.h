// The stored form of an item array built to make loading allocate as much
// as it can: each item has five empty strings and a child count as large as
// the bytes after it could hold on their own, level under level until the
// payload ends. No such payload is complete, so each one is unreadable.
#pragma once

#include "core/record_limits.h"
#include "platform/win_types.h"

#include <cstddef>
#include <vector>

namespace halyard::test {

inline std::vector<BYTE> NestedCountPayload(std::size_t size)
{
    std::vector<BYTE> bytes;
    bytes.reserve(size);
    while (bytes.size() + 2 <= size) {
        const std::size_t rest = size - bytes.size() - 2;
        std::size_t count = rest / kMinimumItemBytes;
        if (count > 0xFFFE)
            count = 0xFFFE;
        bytes.push_back(static_cast<BYTE>(count & 0xFF));
        bytes.push_back(static_cast<BYTE>(count >> 8));
        for (int i = 0; i < 5 && bytes.size() < size; ++i)
            bytes.push_back(0); // an empty string
    }
    return bytes;
}

} // namespace halyard::test
