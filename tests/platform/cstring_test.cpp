/*
 * Checks the string class on formatting, lower-casing, searching, slicing and UTF-8 conversion,
 * and the WcsLen function on its own. Most results are compared with literals, with the edge cases
 * next to the ordinary ones: positions past the end, negative counts and malformed text.
 */
#include "platform/cstring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

TEST(CString, FormatHandlesTheConversionsTheModuleUses)
{
    struct Case {
        const WCHAR* format;
        int value;
        const WCHAR* expected;
    };
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. A lone
    // percent sign at the end of a format is dropped.
    const Case cases[] = {
        {u"%d", -1, u"-1"},
        {u"%d", 0, u"0"},
        {u"%d", -2147483647 - 1, u"-2147483648"},
        {u"100%%=%d", 1, u"100%=1"},
        {u"%d%", 7, u"7"},
    };
    for (const Case& c : cases) {
        CString text;
        text.Format(c.format, c.value);
        EXPECT_EQ(text, c.expected) << CString(c.format).ToUtf8();
    }
    CString joined;
    joined.Format(u"%s%d|%d", u"URL_History", 12, -3);
    EXPECT_EQ(joined, u"URL_History12|-3");
}

TEST(CString, CaseChangesOnlyAsciiLetters)
{
    CString text(u"ÄBC.Png ÉÀ");
    text.MakeLower();
    EXPECT_EQ(text, u"Äbc.png ÉÀ");
}

TEST(CString, SearchAndSlicing)
{
    const CString text(u"file://C:\\Site\\img\\logo.png");
    EXPECT_EQ(text.Find(u"file://"), 0);
    EXPECT_EQ(text.Find(u'\\'), 9);
    EXPECT_EQ(text.ReverseFind(u'\\'), 18);
    EXPECT_EQ(text.Find(u"none"), -1);
    EXPECT_EQ(text.Find(u'f', 99), -1);
    EXPECT_EQ(text.Left(4), u"file");
    EXPECT_EQ(text.Mid(19), u"logo.png");
    EXPECT_EQ(text.Mid(7, 2), u"C:");
    EXPECT_EQ(text.Mid(100), u"");
    EXPECT_EQ(text.Left(-1), u"");
}

TEST(CString, Utf8ConversionKeepsEveryCodePointAndMarksBadInput)
{
    const CString text(u"Ünïcödé \U0001F600 €");
    EXPECT_EQ(CString::FromUtf8(text.ToUtf8()), text);
    // The literal is split because the b would otherwise be read as a further hexadecimal digit of
    // the escape.
    EXPECT_EQ(CString::FromUtf8("a\xFF" "b"), u"a\uFFFDb");
    // These are the first two of the three bytes of the euro sign; the cut sequence gives one
    // replacement character, not two.
    EXPECT_EQ(CString::FromUtf8("\xE2\x82"), u"\uFFFD");
    const WCHAR loneSurrogate[] = {0xD800, u'x', 0};
    EXPECT_EQ(CString(loneSurrogate).ToUtf8(), "\xEF\xBF\xBDx");
}

TEST(WcsLen, CountsUpToTheTerminatorAtEveryAlignmentAndLength)
{
    // Every start against a 16-byte boundary and every length up to many
    // such blocks.
    alignas(16) char16_t buffer[64];
    EXPECT_EQ(WcsLen(nullptr), 0u);
    // Units are two bytes wide, so eight starts cover every even offset within 16 bytes.
    for (size_t start = 0; start < 8; ++start) {
        for (size_t length = 0; length + start < 63; ++length) {
            // Refilling removes the terminator of the previous round, which could otherwise end
            // the count too early.
            std::fill(std::begin(buffer), std::end(buffer), u'x');
            buffer[start + length] = 0;
            EXPECT_EQ(WcsLen(buffer + start), length) << "start " << start;
        }
    }
}
