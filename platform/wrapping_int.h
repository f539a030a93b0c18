// 32-bit integer arithmetic that wraps around as the host's compiled code
// does, instead of being undefined: sizes and paddings come from project
// files as they were stored, and their sums must not break the module.
#pragma once

#include <cstdint>

constexpr int WrappingAdd(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int WrappingMultiply(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

constexpr int WrappingNegate(int a)
{
    return static_cast<int>(0u - static_cast<std::uint32_t>(a));
}
