/*
 * Exercises the exported functions and the simple operations of the extension object. The exports
 * copy texts into a caller's buffer under a capacity and create or delete the object. The
 * remaining tests set fields or call setters on a fresh object and read the result back, which
 * pins down constants, the minimum size and the replacement of the publish folder list.
 */
#include "core/sitora_extension.h"

#include <gtest/gtest.h>

#include <array>

TEST(Exports, CopyWithLimitAnswersLengthOrCapacity)
{
    struct Case {
        int (*copy)(WCHAR*, unsigned int);
        unsigned int capacity;
        int answer;
        std::u16string filled;
    };
    const std::u16string description = u"Implements an animated CSS drop down menu";
    // The capacity counts the terminator. "Halyard" has 7 characters, so capacity 8 holds it whole
    // and answers the length 7, while capacity 7 keeps "Halyar" and answers the capacity, also 7.
    // The answer alone thus does not tell a cut text from a whole one.
    const Case cases[] = {
        {GetToolbarText, 100, 7, u"Halyard"},
        {GetToolbarText, 8, 7, u"Halyard"},
        {GetToolbarText, 7, 7, u"Halyar"},
        {GetToolbarText, 4, 4, u"Hal"},
        {GetToolbarText, 1, 1, u""},
        {GetDescription, 42, 41, description},
        {GetDescription, 41, 41, description.substr(0, 40)},
    };
    for (const Case& c : cases) {
        std::array<WCHAR, 128> buffer;
        // The filler makes a write at the first position beyond the capacity visible.
        buffer.fill(u'#');
        EXPECT_EQ(c.copy(buffer.data(), c.capacity), c.answer) << c.capacity;
        EXPECT_EQ(std::u16string(buffer.data()), c.filled) << c.capacity;
        EXPECT_EQ(buffer[c.capacity], u'#') << "wrote past the capacity " << c.capacity;
    }
    std::array<WCHAR, 2> untouched{u'#', u'#'};
    // With capacity 0 not even a terminator may be written.
    EXPECT_EQ(GetToolbarText(untouched.data(), 0), 0);
    EXPECT_EQ(untouched[0], u'#');
}

TEST(Exports, CreateAndDeleteThroughTheVirtualDestructor)
{
    CSitoraExtension* object = CreateExtensionObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->m_items.GetSize(), 3);
    DeleteExtensionObject(object);
    // Deleting null must be accepted and do nothing.
    DeleteExtensionObject(nullptr);
}

TEST(CSitoraExtension, TrivialOperationsAnswerTheirConstants)
{
    CSitoraExtension object;
    EXPECT_EQ(object.GetVersion(), 10);
    EXPECT_EQ(object.UseDIV(), 1);
    EXPECT_EQ(object.IncludePngFix(), 0);
    EXPECT_EQ(object.GetDisplayMode(), 1);
    EXPECT_EQ(object.GetAssetCount(), 0);
    for (const CString& text :
         {object.GetBkColor(), object.GetUniqueName(), object.GetTheme(), object.GetAssetFileName(5),
          object.GetBeginOfBodyHTML(), object.GetBkImage(), object.GetEndOfBodyHTML(), object.GetStartofPageHTML()})
        EXPECT_TRUE(text.IsEmpty());
    object.SetUniqueName(u"menu1");
    // The name that was just set is not kept: the getter still answers an empty text.
    EXPECT_TRUE(object.GetUniqueName().IsEmpty());
    object.m_nDisplayMode = 3;
    EXPECT_EQ(object.GetDisplayMode(), 3);
}

TEST(CSitoraExtension, MoveKeepsTheRectangleAndMinimumSizeFollowsTheBar)
{
    CSitoraExtension object;
    const RECT bounds{5, 6, 300, 50};
    object.Move(&bounds);
    EXPECT_EQ(object.m_rcBounds, bounds);

    int cx = 0;
    int cy = 0;
    object.GetMinimumSize(cx, cy);
    EXPECT_EQ(cx, 10);
    EXPECT_EQ(cy, object.GetTextHeight() + 22);
    object.m_nBorderWidth = 3;
    object.GetMinimumSize(cx, cy);
    // The border counts at the top and at the bottom, so a width of 3 adds 6 to the menu height.
    EXPECT_EQ(cy, object.m_nMenuHeight + 6);
}

TEST(CSitoraExtension, SetPublishFoldersKeepsOnlyTheLastList)
{
    CSitoraExtension object;
    CStringArray first;
    first.Add(u"js|js");
    first.Add(u"png|images");
    object.SetPublishFolders(first);
    CStringArray second;
    second.Add(u"pdf|files");
    object.SetPublishFolders(second);
    // The second call replaces the list instead of appending; appending would leave three entries.
    ASSERT_EQ(object.m_publishFolders.GetSize(), 1);
    EXPECT_EQ(object.m_publishFolders[0], u"pdf|files");
}
