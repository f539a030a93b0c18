/*
 * Runs a table of texts through EscapeCssString and compares the UTF-8 results: double quotes,
 * backslashes, angle brackets and control characters become a hexadecimal code followed by a
 * space, while other text passes through.
 */
#include "output/css_escape.h"

#include <gtest/gtest.h>

TEST(EscapeCssString, EscapesOnlyCharactersThatCouldEndTheStringOrTheStyleElement)
{
    const struct {
        CString input;
        // The space ends the code: without it, the c after the escaped line feed in "a\tb\nc"
        // would be read as another hex digit.
        const char* escaped;
    } cases[] = {
        {u"", ""},
        {u"Arial", "Arial"},
        {u"Times New Roman", "Times New Roman"},
        {u"\"", "\\22 "},
        {u"\\", "\\5C "},
        {u"Evil\"; } body { color: red", "Evil\\22 ; } body { color: red"},
        {u"x\\\"", "x\\5C \\22 "},
        {u"</style><script>", "\\3C /style\\3E \\3C script\\3E "},
        {u"a\tb\nc", "a\\9 b\\A c"},
        {u"\x1F\x7F", "\\1F \\7F "},
        {CString(u"a\0b", 3), "a\\0 b"},
        {u"O'Neil & Co", "O'Neil & Co"},
        {u"\u00C9cole \u0080 \u6587", "\xC3\x89" "cole \xC2\x80 \xE6\x96\x87"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.ToUtf8());
        EXPECT_EQ(EscapeCssString(c.input).ToUtf8(), c.escaped);
    }
}
