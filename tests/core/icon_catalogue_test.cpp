/*
 * Pins down the icon catalogue, a fixed table of names and glyph codes. One test walks the whole
 * table for its size, name lengths, code range and duplicates; another compares chosen rows with
 * their expected positions. Both ways to a glyph, by position and by name, are held against the
 * same rows, and names that are not in the table must give an empty string.
 */
#include "core/icon_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Builds the one-character string a lookup should answer. The catalogue's codes end at 0xF2B4, so
// one UTF-16 unit holds any of them.
CString Glyph(WCHAR code)
{
    return CString(code);
}

TEST(IconCatalogue, HoldsEveryIconOnceWithItsCodePoint)
{
    ASSERT_EQ(GetIconCount(), 636);

    // Sets drop duplicates, so comparing their sizes with the entry count after the loop shows
    // whether a name or a code occurs twice.
    std::set<std::u16string> names;
    std::set<WORD> codes;
    for (int i = 0; i < GetIconCount(); ++i) {
        const std::u16string name = IconCatalogue[i].pszName;
        EXPECT_GE(name.size(), 2u) << i;
        EXPECT_LE(name.size(), 35u) << i;
        names.insert(name);
        codes.insert(IconCatalogue[i].wCode);
        // Both bounds are reached: "glass" has 0xF000 and "font-awesome" has 0xF2B4. An icon with
        // a code outside them needs the bounds moved.
        EXPECT_GE(IconCatalogue[i].wCode, 0xF000) << i;
        EXPECT_LE(IconCatalogue[i].wCode, 0xF2B4) << i;
    }
    EXPECT_EQ(names.size(), 636u);
    // Three pairs of names share one glyph.
    EXPECT_EQ(codes.size(), 633u);
}

// An expected catalogue entry: the position is part of the expectation, so inserting or moving an
// icon shifts the rows behind it and fails the test.
struct CatalogueRow {
    int index;
    const WCHAR* name;
    WORD code;
};

// Rows from the start, the middle and the end, including the places where
// the picker order is not alphabetical.
const CatalogueRow kRows[] = {
    {0, u"500px", 0xF26E},
    {1, u"adjust", 0xF042},
    {9, u"american-sign-language-interpreting", 0xF2A3},
    {136, u"circle-thin", 0xF1DB},
    {151, u"comments-o", 0xF0E6},
    {152, u"commenting", 0xF27A},
    {184, u"edit", 0xF044},
    {185, u"edge", 0xF282},
    {207, u"facebook", 0xF09A},
    {208, u"facebook-f", 0xF09A},
    {240, u"folder", 0xF07B},
    {241, u"folder-o", 0xF114},
    {242, u"folder-open", 0xF07C},
    {246, u"forumbee", 0xF211},
    {247, u"font-awesome", 0xF2B4},
    {258, u"genderless", 0xF1DB},
    {269, u"glass", 0xF000},
    {272, u"globe", 0xF0AC},
    {300, u"history", 0xF1DA},
    {301, u"home", 0xF015},
    {304, u"hourglass-o", 0xF250},
    {305, u"hourglass-start", 0xF251},
    {306, u"hourglass-half", 0xF252},
    {307, u"hourglass-end", 0xF253},
    {316, u"inr", 0xF156},
    {392, u"opera", 0xF26A},
    {393, u"openid", 0xF19B},
    {447, u"registered", 0xF25D},
    {448, u"refresh", 0xF021},
    {459, u"rupee", 0xF156},
    {467, u"server", 0xF233},
    {481, u"sign-out", 0xF08B},
    {482, u"sign-language", 0xF2A7},
    {592, u"user", 0xF007},
    {597, u"users", 0xF0C0},
    {635, u"youtube-square", 0xF166},
};

TEST(IconCatalogue, EntriesStandInPickerOrder)
{
    for (const CatalogueRow& row : kRows) {
        // The trace names the row in each failure message, since the loop runs the same checks for
        // all rows.
        SCOPED_TRACE(CString(row.name).ToUtf8());
        EXPECT_EQ(CString(IconCatalogue[row.index].pszName).ToUtf8(), CString(row.name).ToUtf8());
        EXPECT_EQ(IconCatalogue[row.index].wCode, row.code);
        EXPECT_EQ(GetIconGlyphAt(row.index), Glyph(row.code));
        // Names that share a glyph are still found separately: "inr" at 316 and "rupee" at 459
        // both give 0xF156.
        EXPECT_EQ(GetIconGlyph(row.name), Glyph(row.code));
    }
}

TEST(IconCatalogue, GlyphByNameIsOneCharacter)
{
    const CString home = GetIconGlyph(u"home");
    // The length is asserted first because GetAt(0) needs a character to read.
    ASSERT_EQ(home.GetLength(), 1);
    EXPECT_EQ(home.GetAt(0), u'\xF015');

    const CString last = GetIconGlyph(u"youtube-square");
    ASSERT_EQ(last.GetLength(), 1);
    EXPECT_EQ(last.GetAt(0), u'\xF166');

    // Two different names may answer the same glyph; both entries hold 0xF1DB.
    EXPECT_EQ(GetIconGlyph(u"genderless"), GetIconGlyph(u"circle-thin"));
}

TEST(IconCatalogue, GlyphByPositionCoversBothEnds)
{
    EXPECT_EQ(GetIconGlyphAt(0), Glyph(0xF26E));
    // The last valid position is the count less one, 636 - 1 = 635.
    EXPECT_EQ(GetIconGlyphAt(635), Glyph(0xF166));
}

TEST(IconCatalogue, UnknownNamesHaveNoGlyph)
{
    const WCHAR* const unknown[] = {
        u"Home",      // case matters
        u"HOME",
        u"fa-home",   // stored names carry no prefix
        u"",
        u"0",         // the icon of a header the menu tree page creates
        u"hourglas",  // only the beginning of a name
        u"home ",
        u"youtube-square-o",
    };
    for (const WCHAR* name : unknown) {
        SCOPED_TRACE(CString(name).ToUtf8());
        // An empty string is the answer for "not found"; the match must be exact, with no
        // trimming, case folding or prefix search.
        EXPECT_TRUE(GetIconGlyph(name).IsEmpty());
    }
}

} // namespace
