/*
 * Pins the platform's MulDiv, _wtoi and colour helpers to fixed inputs and results, edge cases
 * included.
 */
#include "platform/win_types.h"

#include <gtest/gtest.h>

TEST(MulDiv, RoundsHalvesAwayFromZero)
{
    struct Case {
        int number, numerator, denominator, expected;
    };
    // -17 * 96 / 120 is -13.6 and gives -14. A zero denominator or a quotient outside int gives
    // -1, while 2147483647 * 2 / 2 fits although its product does not.
    const Case cases[] = {
        {10, 96, 72, 13},   {10, 120, 72, 17}, {-17, 96, 120, -14}, {3, 1, 2, 2},
        {-3, 1, 2, -2},     {3, -1, 2, -2},    {5, 1, 4, 1},        {1, 1, 0, -1},
        {2147483647, 2, 2, 2147483647}, {2147483647, 96, 72, -1}, {-2147483647 - 1, 1, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << "*" << c.numerator << "/" << c.denominator;
}

TEST(Wtoi, ReadsLikeTheCLibrary)
{
    struct Case {
        const WCHAR* text;
        int expected;
    };
    const Case cases[] = {
        {u"12", 12}, {u"  -7px", -7}, {u"+3", 3}, {u"abc", 0}, {u"", 0}, {u"9|10", 9}, {u"- 1", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(_wtoi(c.text), c.expected);
    // A null pointer reads as 0, like text without a number.
    EXPECT_EQ(_wtoi(nullptr), 0);
}

TEST(Colour, ChannelsSitRedLowest)
{
    EXPECT_EQ(RGB(0x42, 0x8B, 0xCA), 0xCA8B42u);
    EXPECT_EQ(GetRValue(0xCA8B42), 0x42);
    EXPECT_EQ(GetBValue(0xCA8B42), 0xCA);
}
