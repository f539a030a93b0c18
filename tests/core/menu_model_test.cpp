/*
 * Pins the state of a newly built CSitoraExtension and the value behaviour of its CMenuBarItem
 * tree. The object's m_items holds headers and each header's m_children holds its links, so the
 * copy and assignment tests use that default tree as ready-made data. The tests share no object,
 * and edits in one cannot reach another. Font size feeds GetTextHeight, which in turn feeds the
 * expected menu height, so a change to the font rule shows up in several tests at once.
 */
#include "core/font_height.h"
#include "core/sitora_extension.h"

#include <gtest/gtest.h>

namespace {

// Holds text and icon alone, because a default link leaves its URL, target, link text and children
// empty.
struct ExpectedLink {
    const WCHAR* text;
    const WCHAR* icon;
};

} // namespace

TEST(MenuDefaults, ThreeHeadersWithTheirLinks)
{
    CSitoraExtension object;
    struct ExpectedHeader {
        const WCHAR* text;
        const WCHAR* icon;
        std::vector<ExpectedLink> links;
    };
    const ExpectedHeader expected[] = {
        {u"Home", u"home", {{u"Web Design", u"globe"}, {u"Hosting", u"server"}}},
        {u"Projects",
         u"folder-o",
         {{u"Current projects", u"folder-open"}, {u"Older project", u"folder"}, {u"Under development", u"hourglass-o"}}},
        {u"About", u"user", {{u"History", u"history"}, {u"Executives", u"users"}}},
    };
    // The fatal check ends the test here if the count is wrong, before the loop indexes items that
    // may not exist.
    ASSERT_EQ(object.m_items.GetSize(), 3);
    for (int h = 0; h < 3; ++h) {
        const CMenuBarItem& header = object.m_items[h];
        EXPECT_EQ(header.m_strText, expected[h].text);
        // The URL field doubles as the header mark: this exact text is what makes IsHeader true
        // below.
        EXPECT_EQ(header.m_strUrl, u"PARENT");
        EXPECT_TRUE(header.IsHeader());
        EXPECT_EQ(header.m_strTarget, u"1");
        EXPECT_EQ(header.m_strIcon, expected[h].icon);
        EXPECT_TRUE(header.m_strLinkText.IsEmpty());
        ASSERT_EQ(header.m_children.GetSize(), static_cast<INT_PTR>(expected[h].links.size()));
        for (INT_PTR l = 0; l < header.m_children.GetSize(); ++l) {
            const CMenuBarItem& link = header.m_children[l];
            EXPECT_EQ(link.m_strText, expected[h].links[l].text);
            EXPECT_EQ(link.m_strIcon, expected[h].links[l].icon);
            EXPECT_TRUE(link.m_strUrl.IsEmpty());
            EXPECT_TRUE(link.m_strTarget.IsEmpty());
            EXPECT_TRUE(link.m_strLinkText.IsEmpty());
            EXPECT_TRUE(link.m_children.IsEmpty());
        }
    }
}

TEST(MenuDefaults, StyleSettings)
{
    CSitoraExtension o;
    EXPECT_EQ(o.m_strFontName, u"Arial");
    EXPECT_EQ(o.m_strSubFontName, u"Arial");
    EXPECT_EQ(o.m_nFontSize, 10);
    EXPECT_EQ(o.m_nSubFontSize, 10);
    EXPECT_EQ(o.m_nAnimation, 1);
    EXPECT_EQ(o.m_nTextAlign, 0);
    EXPECT_EQ(o.m_nSubTextAlign, 0);
    EXPECT_EQ(o.m_nDisplayMode, 1);
    EXPECT_EQ(o.m_nIconOffset, 4);
    // RECT lists left, top, right, bottom, so the two tens are the vertical padding that returns
    // in the menu height.
    EXPECT_EQ(o.m_rcPadding, (RECT{15, 10, 15, 10}));
    EXPECT_EQ(o.m_rcSubPadding, (RECT{15, 8, 15, 8}));
    EXPECT_EQ(o.m_nEvent, 0);
    for (int flag : {o.m_bBold, o.m_bItalic, o.m_bUnderline, o.m_bSubBold, o.m_bSubItalic, o.m_bSubUnderline})
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(o.m_clrText, 0x212121u);
    EXPECT_EQ(o.m_clrTextHover, 0x212121u);
    EXPECT_EQ(o.m_clrBackground, 0xF5F5F5u);
    EXPECT_EQ(o.m_clrBackgroundHover, 0xF5F5F5u);
    EXPECT_EQ(o.m_clrBorder, 0xD3D3D3u);
    // The submenu swaps its two colours on hover: text goes from white to 0xCA8B42 while the
    // background goes the other way.
    EXPECT_EQ(o.m_clrSubText, 0xFFFFFFu);
    EXPECT_EQ(o.m_clrSubTextHover, 0xCA8B42u);
    EXPECT_EQ(o.m_clrSubBackground, 0xCA8B42u);
    EXPECT_EQ(o.m_clrSubBackgroundHover, 0xFFFFFFu);
    EXPECT_EQ(o.m_nBorderWidth, 1);
    EXPECT_EQ(o.m_nBorderRadius, 4);
    EXPECT_EQ(o.m_nBreakpoint, 480);
    // The 20 is top plus bottom padding, 10 + 10. With a text height of 15 the menu is 35 high.
    EXPECT_EQ(o.m_nMenuHeight, o.GetTextHeight() + 20);
    EXPECT_EQ(o.m_nCurrentBreakpoint, -1);
}

TEST(MenuDefaults, FontHeightRuleGivesThe96DpiPixelSize)
{
    // The results match rounding twice, first to device pixels and then back to 96 DPI. For 10
    // points at 120 DPI, 16.67 becomes 17, and 17 * 96 / 120 = 13.6 becomes 14; at 144 DPI,
    // exactly 20 pixels give 13.33, so 13. The negative sign is the Windows convention for
    // character height rather than cell height.
    EXPECT_EQ(FontHeightForDpi(10, 96), -13);
    EXPECT_EQ(FontHeightForDpi(10, 120), -14);
    EXPECT_EQ(FontHeightForDpi(10, 144), -13);
    EXPECT_EQ(FontHeightForDpi(12, 96), -16);
}

TEST(MenuDefaults, LineHeightFollowsTheMainFont)
{
    CSitoraExtension object;
    const int arial10 = object.GetTextHeight();
    // Arial at 13 px: ascent 12 and descent 3 with Arial's metrics.
    EXPECT_EQ(arial10, 15);
    object.m_nFontSize = 20;
    // No refresh call stands between the change and the measurement, so GetTextHeight must take
    // account of the current font members. The result has to exceed 15 + 8 = 23.
    EXPECT_GT(object.GetTextHeight(), arial10 + 8);
    object.m_nFontSize = 10;
    object.m_bBold = 1;
    EXPECT_GE(object.GetTextHeight(), arial10);
}

TEST(CMenuBarItem, CopiesAreDeep)
{
    CSitoraExtension object;
    // Covers the copy constructor; operator= has its own path and is covered further down. Both
    // must duplicate m_children, or editing a copy would alter the object's menu.
    CMenuBarItem copy(object.m_items[1]);
    copy.m_children[0].m_strText = u"changed";
    copy.m_children.SetSize(1);
    EXPECT_EQ(object.m_items[1].m_children.GetSize(), 3);
    EXPECT_EQ(object.m_items[1].m_children[0].m_strText, u"Current projects");

    CMenuBarItem assigned;
    assigned = object.m_items[0];
    assigned.m_children[1].m_strIcon = u"x";
    EXPECT_EQ(object.m_items[0].m_children[1].m_strIcon, u"server");
}

TEST(CMenuBarItem, SelfAssignmentKeepsChildren)
{
    CSitoraExtension object;
    CMenuBarItem& header = object.m_items[1];
    const CMenuBarItem& same = header;
    // An assignment that emptied its own child array before copying from the source would lose all
    // three links here, as both sides are one object.
    header = same;
    ASSERT_EQ(header.m_children.GetSize(), 3);
    EXPECT_EQ(header.m_children[2].m_strText, u"Under development");
}

TEST(CMenuBarItem, OnlyExactParentMarksAHeader)
{
    CMenuBarItem item;
    // Near misses in case or with a trailing blank must stay ordinary items, since the comparison
    // with PARENT is exact.
    for (const WCHAR* url : {u"parent", u"PARENT ", u"Parent", u""}) {
        item.m_strUrl = url;
        EXPECT_FALSE(item.IsHeader()) << CString(url).ToUtf8();
    }
    item.m_strUrl = u"PARENT";
    EXPECT_TRUE(item.IsHeader());
}
