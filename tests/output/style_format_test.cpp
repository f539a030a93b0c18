/*
 * Runs table-driven checks on the functions that turn numbers into style sheet text: plain
 * integers, colours, font sizes and text alignment. Each test loops over pairs of an input and its
 * expected text, compares the UTF-8 form of the result, and puts the input into the trace so that
 * a failure names its row. No state passes between the tests.
 */
#include "output/style_format.h"

#include <gtest/gtest.h>

#include <climits>

TEST(IntToString, WritesPlainDecimal)
{
    // INT_MIN is listed because its magnitude does not fit an int, so code that negates first and
    // then writes digits would overflow.
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {-1, "-1"}, {0, "0"}, {480, "480"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(IntToString(c.value).ToUtf8(), c.text);
    }
}

TEST(ColorToCSS, WritesRedFirstAndIgnoresHighByte)
{
    // COLORREF keeps red in the low byte, so 0x00CA8B42 is red 42, green 8B, blue CA and gives
    // #428BCA.
    const struct {
        COLORREF color;
        const char* text;
    } cases[] = {
        {0x00D3D3D3, "#D3D3D3"}, {0x000000FF, "#FF0000"}, {0x00FF0000, "#0000FF"},
        {0x00CA8B42, "#428BCA"}, {0x00FFFFFF, "#FFFFFF"}, {0x00000000, "#000000"},
        {0x000A0B0C, "#0C0B0A"}, {0xFF000000, "#000000"}, {0x12345678, "#785634"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(ColorToCSS(c.color).ToUtf8(), c.text);
    }
}

TEST(FontSizeToCSS, MapsEachBoundAndTheSizeAboveIt)
{
    // A size between two bounds takes the pixels of the upper one: 29 and 36 both give 48, while
    // 37 moves on to 64. Above 72 the result drops to 12, the same as for 9 points.
    const struct {
        int points;
        const char* pixels;
    } cases[] = {
        {INT_MIN, "8"}, {-5, "8"},  {0, "8"},   {6, "8"},   {7, "9.3"}, {8, "11"},  {9, "12"},
        {10, "13"},     {11, "15"}, {12, "16"}, {13, "19"}, {14, "19"}, {15, "21"}, {16, "21"},
        {17, "24"},     {18, "24"}, {19, "27"}, {20, "27"}, {21, "29"}, {22, "29"}, {23, "32"},
        {24, "32"},     {25, "35"}, {26, "35"}, {27, "37"}, {28, "37"}, {29, "48"}, {36, "48"},
        {37, "64"},     {48, "64"}, {49, "96"}, {72, "96"}, {73, "12"}, {INT_MAX, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(FontSizeToCSS(c.points).ToUtf8(), c.pixels);
    }
}

TEST(TextAlignToCSS, GivesWholeLineWithLeftForUnknownIndexes)
{
    const struct {
        int alignment;
        const char* line;
    } cases[] = {
        {0, "   text-align: left;\r\n"},    {1, "   text-align: center;\r\n"},
        {2, "   text-align: right;\r\n"},   {3, "   text-align: justify;\r\n"},
        {4, "   text-align: left;\r\n"},    {-1, "   text-align: left;\r\n"},
        {INT_MIN, "   text-align: left;\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        EXPECT_EQ(TextAlignToCSS(c.alignment).ToUtf8(), c.line);
    }
}
