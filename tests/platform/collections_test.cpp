/*
 * Pins what callers may rely on in the containers: how CArray grows and when it gives its memory
 * back, and how the string map and the string list treat keys, order and indexes.
 */
#include "platform/collections.h"

#include <gtest/gtest.h>

TEST(CArray, GrowthStepIsAnEighthOfTheSizeAndAtLeastFour)
{
    CArray<int> small;
    small.SetSize(9);
    ASSERT_EQ(small.GetCapacity(), 9);
    small.Add(10);
    EXPECT_EQ(small.GetCapacity(), 13); // 9 / 8 = 1, clamped up to 4

    CArray<int> large;
    large.SetSize(16000);
    ASSERT_EQ(large.GetCapacity(), 16000);
    large.Add(1);
    EXPECT_EQ(large.GetCapacity(), 18000); // 16000 / 8 = 2000: no upper bound, so growth stays geometric

    CArray<int> middle;
    middle.SetSize(800);
    middle.Add(1);
    EXPECT_EQ(middle.GetCapacity(), 900);

    CArray<int> empty;
    empty.Add(1);
    // 0 / 8 = 0, so the lower bound of 4 applies to the first block too.
    EXPECT_EQ(empty.GetCapacity(), 4);

    // A million elements added one at a time: few regrowths, each by an
    // eighth, so every element is moved a bounded number of times.
    CArray<int> many;
    int regrowths = 0;
    for (int i = 0; i < 1000000; ++i) {
        const INT_PTR capacity = many.GetCapacity();
        many.Add(i);
        regrowths += many.GetCapacity() != capacity ? 1 : 0;
    }
    // Steps of an eighth pass a million after about a hundred regrowths; a fixed step of 1000
    // would need a thousand.
    EXPECT_LT(regrowths, 120);
    EXPECT_EQ(many[999999], 999999);
}

TEST(CArray, ShrinkingKeepsCapacityAndSizeZeroReleases)
{
    CArray<CString> texts;
    texts.SetSize(20);
    texts[19] = u"last";
    texts.SetSize(5);
    EXPECT_EQ(texts.GetSize(), 5);
    EXPECT_EQ(texts.GetCapacity(), 20);
    texts.SetSize(6);
    EXPECT_TRUE(texts[5].IsEmpty()); // regrown elements are new, not the old ones
    // Shrinking to 5 kept room for 20; zero is the size that gives the block back.
    texts.SetSize(0);
    EXPECT_EQ(texts.GetCapacity(), 0);
    EXPECT_EQ(texts.GetData(), nullptr);
}

TEST(CArray, AddingAnOwnElementSurvivesGrowth)
{
    CArray<CString> texts;
    texts.SetSize(4);
    texts[0] = u"first";
    // The array is full, so this call replaces the block in which its own argument lies. The text
    // has to be taken before the old element goes.
    texts.Add(texts[0]);
    EXPECT_EQ(texts[4], u"first");
}

TEST(CMapStringToString, SetAtReplacesAndIterationFollowsFirstInsertion)
{
    CMapStringToString map;
    map.SetAt(u"-1", u"10|10");
    map.SetAt(u"768", u"14|12");
    // Replaces the value but keeps the entry's place, so "-1" still comes first in the walk below
    // and the count stays 2.
    map.SetAt(u"-1", u"9|9");
    EXPECT_EQ(map.GetCount(), 2);
    CString value;
    ASSERT_TRUE(map.Lookup(u"-1", value));
    EXPECT_EQ(value, u"9|9");
    EXPECT_FALSE(map.Lookup(u"768 ", value));

    CString key;
    POSITION position = map.GetStartPosition();
    map.GetNextAssoc(position, key, value);
    EXPECT_EQ(key, u"-1");
    map.GetNextAssoc(position, key, value);
    EXPECT_EQ(key, u"768");
    // The position turns null once the last entry has been handed out, which is how a loop knows
    // its end.
    EXPECT_EQ(position, nullptr);
}

TEST(CStringArray, AddAndRemoveAll)
{
    CStringArray list;
    EXPECT_EQ(list.Add(u"a"), 0);
    EXPECT_EQ(list.Add(u"b"), 1);
    EXPECT_EQ(list[1], u"b");
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
}
