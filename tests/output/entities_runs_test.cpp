// The encoders take runs of plain characters at once; on any text they must
// write what the one-character-at-a-time table gives.
#include "output/entities.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::u16string Reference(const std::u16string& text, bool quotes)
{
    std::u16string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            const unsigned code = 0x10000u + ((ch - 0xD800u) << 10) + (text[i + 1] - 0xDC00u);
            out += CString::FromUtf8("&#" + std::to_string(code) + ";").View();
            ++i;
        } else if (ch == u'&') {
            out += u"&amp;";
        } else if (ch == u'<') {
            out += u"&lt;";
        } else if (ch == u'>') {
            out += u"&gt;";
        } else if (ch == u'"' && quotes) {
            out += u"&quot;";
        } else if (ch == u'\'' && quotes) {
            out += u"&apos;";
        } else if (ch > 127) {
            out += CString::FromUtf8("&#" + std::to_string(ch) + ";").View();
        } else {
            out += ch;
        }
    }
    return out;
}

std::u16string AttributeReference(const std::u16string& text)
{
    std::u16string out;
    for (const char16_t ch : text)
        out += ch == u'"' ? u"&quot;" : ch == u'<' ? u"&lt;" : ch == u'>' ? u"&gt;" : std::u16string(1, ch);
    return out;
}

} // namespace

TEST(EntityRuns, RandomTextsEncodeAsTheTableSays)
{
    // Plain letters in runs of any length, and every character that is not
    // plain: markup, quotes, 127 and 128, a surrogate pair, lone halves.
    const char16_t special[] = {u'&', u'<', u'>', u'"', u'\'', 127, 128, 0x00E9, 0xFFFF, 0xD83D, 0xDE00, 0xDC00};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pieces(0, 30);
    std::uniform_int_distribution<int> run(0, 19);
    std::uniform_int_distribution<size_t> pick(0, std::size(special) - 1);
    for (int i = 0; i < 2000; ++i) {
        std::u16string text;
        for (int n = pieces(random); n > 0; --n) {
            text.append(static_cast<size_t>(run(random)), static_cast<char16_t>(u'a' + n % 26));
            text += special[pick(random)];
        }
        const CString input(text);
        EXPECT_EQ(EncodeEntities(input, true).View(), Reference(text, true));
        EXPECT_EQ(EncodeEntities(input, false).View(), Reference(text, false));
        EXPECT_EQ(EscapeAttributeValue(input).View(), AttributeReference(text));
    }
}

TEST(EntityRuns, LongTextsKeepSurrogatePairsWholeWhereverTheyFall)
{
    // Long texts are encoded a part at a time; a pair must not be split
    // between two parts, wherever it lies.
    for (size_t before = 240; before <= 520; ++before) {
        const std::u16string text = std::u16string(before, u'a') + u"\U0001F600" + std::u16string(300, u'\u00e9');
        ASSERT_EQ(EncodeEntities(CString(text), false).View(), Reference(text, false)) << before;
    }
}
