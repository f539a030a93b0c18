/*
 * Checks the two text encoders against tables of UTF-16 input and expected UTF-8 output.
 * EncodeEntities turns markup characters and everything above 127 into references, and quotes only
 * on request. EscapeAttributeValue is narrower: it replaces the double quote and the angle
 * brackets and leaves ampersands, apostrophes and letters outside ASCII alone.
 */
#include "output/entities.h"

#include <gtest/gtest.h>

#include <string>

TEST(EncodeEntities, ReplacesMarkupCharactersAndNonAscii)
{
    struct Case {
        std::u16string text;
        bool quotes;
        std::string expected;
    };
    // U+1F600 is stored as D83D DE00 and becomes 65536 + 61 * 1024 + 512 = 128512. In the opposite
    // order the halves form no pair, so each gives its own number. Text that already holds &amp;
    // is encoded again.
    const Case cases[] = {
        {u"", true, ""},
        {u"Tom & Jerry", false, "Tom &amp; Jerry"},
        {u"Tom & Jerry", true, "Tom &amp; Jerry"},
        {u"a<b>c", false, "a&lt;b&gt;c"},
        {u"say \"hi\"", false, "say \"hi\""},
        {u"say \"hi\"", true, "say &quot;hi&quot;"},
        {u"it's", false, "it's"},
        {u"it's", true, "it&apos;s"},
        {u"&amp;", false, "&amp;amp;"},
        {u"caf\u00e9", false, "caf&#233;"},
        {u"\u007f\u0080", false, "\x7f&#128;"},
        {u"\uffff", true, "&#65535;"},
        // Outside the Basic Multilingual Plane: one reference to the code
        // point, not one per surrogate; a lone surrogate keeps its own.
        {u"\U0001F600", false, "&#128512;"},
        {u"a\U0010FFFFb", false, "a&#1114111;b"},
        {std::u16string(1, u'\xD83D') + u"x", false, "&#55357;x"},
        {std::u16string(1, u'\xDE00') + std::u16string(1, u'\xD83D'), false, "&#56832;&#55357;"},
        {u"a" + std::u16string(1, u'\xD83D'), false, "a&#55357;"},
        // Long runs of plain characters between the others.
        {std::u16string(300, u'a') + u"\U0001F600\u00e9" + std::u16string(300, u'b') + u"&'",
         true, std::string(300, 'a') + "&#128512;&#233;" + std::string(300, 'b') + "&amp;&apos;"},
        // Control characters pass through, a zero code unit included.
        {std::u16string(u"a\tb\r\nc\x01") + u'\0' + u"d", false, std::string("a\tb\r\nc\x01") + '\0' + "d"},
    };
    // The comparison includes the length, so the row with a zero unit also checks what follows it.
    for (const Case& c : cases)
        EXPECT_EQ(EncodeEntities(CString(c.text), c.quotes).ToUtf8(), c.expected) << CString(c.text).ToUtf8();
}

TEST(EscapeAttributeValue, ReplacesOnlyQuoteAndAngleBrackets)
{
    struct Case {
        std::u16string value;
        std::string expected;
    };
    // Ampersands stay, so the query a=1&b=2 is unchanged and an existing &amp; is not doubled.
    const Case cases[] = {
        {u"", ""},
        {u"https://example.com/?a=1&b=2", "https://example.com/?a=1&b=2"},
        {u"x\" onclick=\"alert(1)", "x&quot; onclick=&quot;alert(1)"},
        {u"\"><script>alert(1)</script>", "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
        {u"it's caf\u00e9 &amp;", "it's caf\u00e9 &amp;"},
        {u"<" + std::u16string(300, u'a') + u">" + std::u16string(300, u'b') + u"\"",
         "&lt;" + std::string(300, 'a') + "&gt;" + std::string(300, 'b') + "&quot;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EscapeAttributeValue(CString(c.value)).ToUtf8(), c.expected) << CString(c.value).ToUtf8();
}
