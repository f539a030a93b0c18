// The style sheet is written into a block of fixed size when it fits, and
// into its string otherwise; a long font name makes the sheet outgrow the
// block. On either side of that length, and with a name longer than the
// whole block, the sheet must be the usual one with the name in place.
#include "core/sitora_extension.h"
#include "fixture_text.h"

#include <gtest/gtest.h>

namespace {

std::string WithFontName(std::string sheet, const std::string& name)
{
    const std::string usual = "font-family: \"Arial\"";
    const std::string named = "font-family: \"" + name + "\"";
    for (size_t at = sheet.find(usual); at != std::string::npos; at = sheet.find(usual, at + named.size()))
        sheet.replace(at, usual.size(), named);
    return sheet;
}

} // namespace

TEST(GetCSS, LongFontNamesAreWrittenWholeWhereverTheBlockFills)
{
    const std::string fixture = ReadFixture("stylesheet_default.css");
    // The default sheet is about 3 700 code units and holds the name twice:
    // names of about 200 units make it outgrow the block, 5 000 exceeds the
    // block alone.
    std::vector<int> lengths{1, 1000, 3000, 5000};
    for (int length = 190; length <= 240; ++length)
        lengths.push_back(length);
    for (int length : lengths) {
        CSitoraExtension menu;
        const std::string name(static_cast<size_t>(length), 'f');
        menu.m_strFontName = CString::FromUtf8(name.c_str());
        EXPECT_EQ(menu.GetCSS().ToUtf8(), WithFontName(fixture, name)) << "font name of " << length;
    }
}
