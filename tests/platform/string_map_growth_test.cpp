// The string map on either side of the count at which it starts to keep a
// hash index of its keys (past eight): order of first addition, lookup,
// replacement, emptying and copying behave the same.
#include "platform/collections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Distinct numbers give distinct keys, so once keys 0 to count - 1 are in, Key(count) is one the
// map has never held.
CString Key(int i)
{
    return CString::FromUtf8("key-" + std::to_string(i));
}

// Walks the map until GetNextAssoc leaves p null and writes each pair as "key=value", so one
// vector comparison checks keys, values and order together.
std::vector<std::string> Keys(const CMapStringToString& map)
{
    std::vector<std::string> keys;
    CString key;
    CString value;
    for (POSITION p = map.GetStartPosition(); p != nullptr;) {
        map.GetNextAssoc(p, key, value);
        keys.push_back(key.ToUtf8() + "=" + value.ToUtf8());
    }
    return keys;
}

} // namespace

TEST(CMapStringToStringGrowth, EveryCountKeepsOrderLookupAndReplacement)
{
    for (int count : {1, 2, 3, 8, 9, 10, 40}) {
        SCOPED_TRACE(count);
        CMapStringToString map;
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) {
            map.SetAt(Key(i), CString::FromUtf8("v" + std::to_string(i)));
            expected.push_back("key-" + std::to_string(i) + "=v" + std::to_string(i));
        }
        // Replacing the first and the last key changes values, not order.
        map.SetAt(Key(0), CString(u"first"));
        CString last = Key(count - 1);
        CString replacement(u"last");
        // The key is already present, so this must replace its value and leave the count alone.
        // Both strings are moved from and not read again.
        map.SetAt(std::move(last), std::move(replacement));
        expected.front() = "key-0=first";
        // With a count of 1, front and back are the same element: it becomes "key-0=first", then
        // "key-0=last", just as the two SetAt calls leave the map.
        expected.back() = "key-" + std::to_string(count - 1) + "=last";

        EXPECT_EQ(map.GetCount(), count);
        EXPECT_EQ(Keys(map), expected);
        CString value;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(map.Lookup(Key(i), value)) << i;
            const CString* inPlace = map.PLookup(Key(i).View());
            ASSERT_NE(inPlace, nullptr) << i;
            EXPECT_EQ(*inPlace, value) << i;
        }
        EXPECT_FALSE(map.Lookup(Key(count), value));
        EXPECT_EQ(map.PLookup(Key(count).View()), nullptr);
        EXPECT_FALSE(map.Lookup(CString(u"KEY-0"), value)); // exact keys only
        EXPECT_EQ(map.PLookup(u"KEY-0"), nullptr);
    }
}

TEST(CMapStringToStringGrowth, RemoveAllEmptiesTheMapAndItFillsAgain)
{
    CMapStringToString map;
    for (int i = 0; i < 20; ++i)
        map.SetAt(Key(i), CString(u"a long value that lives on the heap"));
    // Twenty entries are past the point where the index starts, so it has to be emptied too, or
    // key 3 could still be found below.
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    CString value;
    EXPECT_FALSE(map.Lookup(Key(3), value));

    // 7 goes in before 3, which tells a fresh order of addition from numeric order and from the
    // order before the emptying.
    map.SetAt(Key(7), CString(u"x"));
    map.SetAt(Key(3), CString(u"y"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"key-7=x", "key-3=y"}));
}

TEST(CMapStringToStringGrowth, CopiesAreIndependent)
{
    CMapStringToString map;
    for (int i = 0; i < 12; ++i)
        map.SetAt(Key(i), CString(u"v"));
    // Twelve entries put the index in play: the copy then replaces one value and adds one key, and
    // neither may show through in the original.
    CMapStringToString copy = map;
    copy.SetAt(Key(0), CString(u"changed"));
    copy.SetAt(Key(99), CString(u"new"));
    CString value;
    ASSERT_TRUE(map.Lookup(Key(0), value));
    EXPECT_EQ(value, u"v");
    EXPECT_FALSE(map.Lookup(Key(99), value));
    ASSERT_TRUE(copy.Lookup(Key(99), value));
    EXPECT_EQ(value, u"new");
}
