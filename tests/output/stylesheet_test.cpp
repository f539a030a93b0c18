/*
 * Compares the style sheet that GetCSS writes for a menu with stored fixtures, and with single
 * declarations where a whole sheet would hide the point. The menu's public fields are the input: a
 * test sets them first, then calls GetCSS and looks at its UTF-8 text. Lines of the sheet end in
 * "\r\n", so the declarations searched for include it.
 */
#include "core/sitora_extension.h"
#include "fixture_text.h"

#include <gtest/gtest.h>

namespace {

// Counts places that do not overlap. The part must not be empty, or the search would find the same
// place for ever.
int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace

TEST(GetCSS, DefaultMenuMatchesFixture)
{
    CSitoraExtension menu;
    EXPECT_EQ(menu.GetCSS().ToUtf8(), ReadFixture("stylesheet_default.css"));
}

TEST(GetCSS, EverySettingChangedMatchesFixture)
{
    CSitoraExtension menu;
    menu.m_strFontName = u"Segoe \"UI\"";
    menu.m_nFontSize = 14;
    menu.m_nSubFontSize = 7;
    menu.m_bBold = menu.m_bItalic = menu.m_bUnderline = 1;
    menu.m_bSubBold = menu.m_bSubItalic = menu.m_bSubUnderline = 1;
    menu.m_clrBackground = 0xFF000000;
    menu.m_clrBorder = 0x000000FF;
    menu.m_clrText = 0x00FF0000;
    menu.m_clrTextHover = 0x0000FF00;
    menu.m_clrSubBackground = 0x12345678;
    menu.m_clrSubText = 0x00ABCDEF;
    menu.m_clrSubBackgroundHover = 0x00010203;
    menu.m_clrSubTextHover = 0x00102030;
    menu.m_nBorderWidth = 0;
    menu.m_nBorderRadius = 12;
    menu.m_nIconOffset = 7;
    // All eight paddings differ, so a swapped side or a mix-up of the two sets shows in the sheet.
    menu.m_rcPadding = {4, 1, 2, 3};
    menu.m_rcSubPadding = {8, 5, 6, 7};
    menu.m_nTextAlign = 1;
    menu.m_nSubTextAlign = 2;
    menu.m_nBreakpoint = 1024;
    // Read by the script and the preview only; the sheet must not change.
    menu.m_nEvent = 1;
    menu.m_nAnimation = 2;
    menu.m_strSubFontName = u"Courier New";
    menu.m_clrBackgroundHover = 0x00336699;

    EXPECT_EQ(menu.GetCSS().ToUtf8(), ReadFixture("stylesheet_every_setting_changed.css"));
}

// A font name of any length stands where the fixture has "Arial", twice.
TEST(GetCSS, FontNamesOfAnyLengthTakeTheDefaultNamesPlace)
{
    const std::string fixture = ReadFixture("stylesheet_default.css");
    const std::string usual = "font-family: \"Arial\"";
    for (const size_t length : {1u, 200u, 5000u}) {
        const std::string name(length, 'f');
        std::string expected = fixture;
        const std::string named = "font-family: \"" + name + "\"";
        for (size_t at = expected.find(usual); at != std::string::npos; at = expected.find(usual, at + named.size()))
            expected.replace(at, usual.size(), named);
        CSitoraExtension menu;
        menu.m_strFontName = CString::FromUtf8(name.c_str());
        EXPECT_EQ(menu.GetCSS().ToUtf8(), expected) << "font name of " << length;
        // Counting in the expected text shows that both places were really replaced.
        EXPECT_EQ(CountOf(expected, named), 2);
    }
}

TEST(GetCSS, EmptyFontNameGivesTwoAdjacentQuotes)
{
    CSitoraExtension menu;
    menu.m_strFontName = u"";
    EXPECT_EQ(CountOf(menu.GetCSS().ToUtf8(), "   font-family: \"\";\r\n"), 2);
}

TEST(GetCSS, FontNameCannotLeaveItsStringOrTheStyleElement)
{
    CSitoraExtension menu;
    // The name tries to close the string with a quote and the style element with a tag. HTML ends
    // a style element at "</style>" even inside a CSS string, so escaping the quote alone would
    // not do.
    menu.m_strFontName = u"x\\\";}</style><script>alert(1)</script>";
    const std::string css = menu.GetCSS().ToUtf8();
    EXPECT_EQ(css.find("</style>"), std::string::npos);
    EXPECT_EQ(css.find("<script>"), std::string::npos);
    // Backslash, quote and angle brackets become hex escapes, "<" for instance "\3C ". The space
    // ends the escape, or a hex digit after it would be read as part of the number.
    EXPECT_EQ(CountOf(css,
                      "   font-family: \"x\\5C \\22 ;}\\3C /style\\3E \\3C script\\3E "
                      "alert(1)\\3C /script\\3E \";\r\n"),
              2);
}

TEST(GetCSS, JustifyAndOutOfRangeAlignments)
{
    CSitoraExtension menu;
    // 3 gives justify, and 9, which is out of range, falls back to left.
    menu.m_nTextAlign = 3;
    menu.m_nSubTextAlign = 9;
    const std::string css = menu.GetCSS().ToUtf8();
    EXPECT_EQ(CountOf(css, "   text-align: justify;\r\n"), 1);
    EXPECT_EQ(CountOf(css, "   text-align: left;\r\n"), 1);
    // Each alignment occurs once, so their order tells which is whose: the one from m_nTextAlign
    // comes first.
    EXPECT_LT(css.find("justify"), css.find("left;"));
}
