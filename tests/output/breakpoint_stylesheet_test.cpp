/*
 * Checks the CSS rules that GetBreakPointCSS builds for one screen width, first byte for byte
 * against a fixture and then line by line for many stored values. A menu keeps its sizes per width
 * as "main|sub" in points, and the rules give them in pixels. The tests store an entry, ask for
 * the rules and compare the sizes in them, including what is used when an entry is missing or
 * cannot be read. The last tests check that only the third argument selects the entry and that the
 * call leaves the menu unchanged.
 */
#include "core/sitora_extension.h"
#include "fixture_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Only CR LF ends a line; a lone LF stays inside its line and makes the comparison fail. Text
// after the last CR LF is reported but not returned.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "text does not end with CR LF";
    return lines;
}

// A menu whose current sizes (11 and 8 points, 15 and 11 pixels) differ from
// the default entry "-1" -> "10|10", so a fallback is visible in the rules.
struct BreakpointMenu : CSitoraExtension {
    // The base constructor has run by now, so these values replace the ones it set.
    BreakpointMenu()
    {
        m_nFontSize = 11;
        m_nSubFontSize = 8;
    }
};

} // namespace

TEST(GetBreakPointCSS, StoredSizesMatchFixture)
{
    BreakpointMenu menu;
    menu.m_breakpointData.SetAt(u"768", u"14|12");
    EXPECT_EQ(menu.GetBreakPointCSS(0, 0, 768, 0).ToUtf8(), ReadFixture("breakpoint_14_12.css"));
}

TEST(GetBreakPointCSS, ChoosesSizesFromEntryOrFallsBack)
{
    // Pixels are points times 96 / 72, rounded: 14 gives 18.67 and so 19, 12 gives 16, and the
    // current 11 and 8 give 15 and 11. Each half falls back by itself, so "14|0" keeps 19 but
    // takes 11. Sizes out of range do not fall back: "80|-3" gives 12 and 8.
    const struct {
        const char* label;
        std::optional<CString> key;
        CString value;
        int breakpoint;
        const char* mainPx;
        const char* subPx;
    } cases[] = {
        {"both stored", CString(u"768"), u"14|12", 768, "19", "16"},
        {"zeros fall back", CString(u"768"), u"0|0", 768, "15", "11"},
        {"no separator", CString(u"768"), u"14", 768, "19", "11"},
        {"only main size", CString(u"768"), u"12", 768, "16", "11"},
        {"main not a number", CString(u"768"), u"abc|9", 768, "15", "12"},
        {"sub size 0", CString(u"768"), u"14|0", 768, "19", "11"},
        {"third field ignored", CString(u"768"), u"14|12|9", 768, "19", "16"},
        {"blanks and signs", CString(u"768"), u" +14| 12px", 768, "19", "16"},
        {"above 72 and below 6", CString(u"768"), u"80|-3", 768, "12", "8"},
        {"no entry", std::nullopt, u"", 768, "15", "11"},
        {"key compared whole", CString(u"0768"), u"14|12", 768, "15", "11"},
        {"default entry", std::nullopt, u"", -1, "13", "13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        BreakpointMenu menu;
        if (c.key)
            menu.m_breakpointData.SetAt(*c.key, c.value);
        const std::vector<std::string> lines = SplitLines(menu.GetBreakPointCSS(0, 0, c.breakpoint, 0).ToUtf8());
        ASSERT_EQ(lines.size(), 18u);
        const std::string main = c.mainPx + std::string("px;");
        const std::string sub = c.subPx + std::string("px;");
        EXPECT_EQ(lines[2], "   font-size: " + main);
        EXPECT_EQ(lines[6], "   font-size: " + sub);
        EXPECT_EQ(lines[10], "   font-size: " + main);
        EXPECT_EQ(lines[11], "   width: " + main);
        EXPECT_EQ(lines[15], "   font-size: " + sub);
        EXPECT_EQ(lines[16], "   width: " + sub);
    }
}

TEST(GetBreakPointCSS, OnlyTheThirdArgumentCounts)
{
    BreakpointMenu menu;
    menu.m_breakpointData.SetAt(u"768", u"14|12");
    const CString expected = menu.GetBreakPointCSS(0, 0, 768, 0);
    EXPECT_EQ(menu.GetBreakPointCSS(-1, 480, 768, 99), expected);
    EXPECT_EQ(menu.GetBreakPointCSS(768, 768, 768, 768), expected);
    // The same number in any other place finds no entry.
    EXPECT_NE(menu.GetBreakPointCSS(768, 768, 0, 768), expected);
}

TEST(GetBreakPointCSS, LeavesCurrentSizesAndBreakpointAlone)
{
    BreakpointMenu menu;
    menu.m_breakpointData.SetAt(u"768", u"14|12");
    menu.GetBreakPointCSS(0, 0, 768, 0);
    EXPECT_EQ(menu.m_nFontSize, 11);
    EXPECT_EQ(menu.m_nSubFontSize, 8);
    EXPECT_EQ(menu.m_nCurrentBreakpoint, -1);
    // The default entry "-1" and the one stored here, so the lookup adds none of its own.
    EXPECT_EQ(menu.m_breakpointData.GetCount(), 2);
}
