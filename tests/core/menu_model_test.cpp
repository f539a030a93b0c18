/*
 * Checks what a new extension object starts with, the font height rule, the line height taken from
 * the main font, and how menu items copy and recognise a header. The tests share no state. Those
 * for copying use the default menu as their sample, so a change to its texts or child counts shows
 * up here too.
 */
#include "core/font_height.h"
#include "core/sitora_extension.h"

#include <gtest/gtest.h>

// The default menu and every stored setting are proved by the default
// record's fixture; these two are not stored.
TEST(MenuDefaults, TheBarHeightAndTheCurrentBreakpointBesideTheRecord)
{
    CSitoraExtension o;
    EXPECT_EQ(o.m_nMenuHeight, o.GetTextHeight() + 20);
    EXPECT_EQ(o.m_nCurrentBreakpoint, -1);
}

TEST(MenuDefaults, FontHeightRuleGivesThe96DpiPixelSize)
{
    // These results fit rounding twice: at 120 dpi 10 points are 16.67 pixels, rounded to 17, and
    // 17 * 96 / 120 = 13.6 becomes 14.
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
    EXPECT_GT(object.GetTextHeight(), arial10 + 8);
    object.m_nFontSize = 10;
    object.m_bBold = 1;
    EXPECT_GE(object.GetTextHeight(), arial10);
}

TEST(CMenuBarItem, CopiesAreDeep)
{
    CSitoraExtension object;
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
    // The second name makes this a self-assignment, which would lose the children if the target
    // were emptied before the source was read.
    const CMenuBarItem& same = header;
    header = same;
    ASSERT_EQ(header.m_children.GetSize(), 3);
    EXPECT_EQ(header.m_children[2].m_strText, u"Under development");
}

TEST(CMenuBarItem, OnlyExactParentMarksAHeader)
{
    CMenuBarItem item;
    for (const WCHAR* url : {u"parent", u"PARENT ", u"Parent", u""}) {
        item.m_strUrl = url;
        EXPECT_FALSE(item.IsHeader()) << CString(url).ToUtf8();
    }
    item.m_strUrl = u"PARENT";
    EXPECT_TRUE(item.IsHeader());
}
