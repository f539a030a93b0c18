// A stored record can nest items as deep as its length allows. Loading,
// storing, copying and destroying such a tree must not depend on the stack.
#include "core/sitora_extension.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

using halyard::test::Bytes;
using halyard::test::LoadObject;
using halyard::test::StoreObject;

namespace {

constexpr size_t kLevels = 1000000;

// The stored form of one item without strings: five empty strings with the
// UTF-16 mark, then its child count.
const Bytes kStoredEmptyString = {0xFF, 0xFE, 0xFF, 0x00};
// The shortest form a reader accepts: five one-byte empty strings.
const Bytes kCompactEmptyString = {0x00};

// A record whose single top-level item holds a chain of levels items in
// all, each the only child of the one above; the settings and the map are
// those of a fresh object.
Bytes ChainRecord(size_t levels, const Bytes& emptyString)
{
    CSitoraExtension fresh;
    fresh.m_items.RemoveAll();
    const Bytes empty = StoreObject(fresh); // version, count 0, settings, map

    Bytes level;
    for (int i = 0; i < 5; ++i)
        level.insert(level.end(), emptyString.begin(), emptyString.end());
    const Bytes counted = [&] {
        Bytes with = level;
        with.insert(with.end(), {0x01, 0x00});
        return with;
    }();
    level.insert(level.end(), {0x00, 0x00});

    Bytes record(empty.begin(), empty.begin() + 4);
    record.reserve(empty.size() + levels * counted.size());
    record.insert(record.end(), {0x01, 0x00});
    for (size_t i = 1; i < levels; ++i)
        record.insert(record.end(), counted.begin(), counted.end());
    record.insert(record.end(), level.begin(), level.end());
    record.insert(record.end(), empty.begin() + 6, empty.end());
    return record;
}

// Follows the first child down; answers how many items the chain holds.
size_t ChainLength(const CMenuBarItemArray& items)
{
    size_t length = 0;
    for (const CMenuBarItemArray* level = &items; !level->IsEmpty(); level = &(*level)[0].m_children) {
        EXPECT_EQ(level->GetSize(), 1);
        ++length;
    }
    return length;
}

CMenuBarItem& Deepest(CMenuBarItemArray& items)
{
    CMenuBarItem* item = &items[0];
    while (!item->m_children.IsEmpty())
        item = &item->m_children[0];
    return *item;
}

} // namespace

TEST(DeepItemTree, AMillionLevelsLoadStoreCopyAndGo)
{
    const Bytes record = ChainRecord(kLevels, kStoredEmptyString);
    CSitoraExtension object;
    LoadObject(object, record);
    ASSERT_EQ(ChainLength(object.m_items), kLevels);
    EXPECT_EQ(StoreObject(object), record);

    Deepest(object.m_items).m_strText = u"bottom";
    {
        CMenuBarItemArray copy;
        CopyItemArray(copy, object.m_items);
        EXPECT_EQ(ChainLength(copy), kLevels);
        EXPECT_EQ(Deepest(copy).m_strText, u"bottom");
    }
    {
        const CMenuBarItem top(object.m_items[0]);
        EXPECT_EQ(ChainLength(top.m_children), kLevels - 1);
    }
    // Loading over the deep tree releases it, again without descending.
    LoadObject(object, halyard::test::ReadHexFixture("core/fixtures/default_record.hex"));
    EXPECT_EQ(object.m_items.GetSize(), 3);
}

TEST(DeepItemTree, TheShortestStringFormLoadsAMillionLevels)
{
    // Seven bytes a level: the cheapest deep record there is.
    const Bytes record = ChainRecord(kLevels, kCompactEmptyString);
    CSitoraExtension object;
    LoadObject(object, record);
    EXPECT_EQ(ChainLength(object.m_items), kLevels);
    EXPECT_EQ(StoreObject(object), ChainRecord(kLevels, kStoredEmptyString));
} // the object goes with the deep tree in place

TEST(DeepItemTree, DamagedDeepRecordsEndWithEndOfFileAndKeepWhatWasRead)
{
    constexpr size_t kDeep = 100000;
    constexpr size_t kLevelBytes = 5 * 4 + 2;
    const Bytes whole = ChainRecord(kDeep, kStoredEmptyString);
    const size_t cutLevel = kDeep / 2;
    // Level k starts after the version, the top count and k whole levels.
    const size_t levelStart = 4 + 2 + cutLevel * kLevelBytes;

    struct Case {
        const char* what;
        Bytes record;
        size_t keptLevels;
    };
    Bytes inStrings(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(levelStart + 7));
    Bytes inCount(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(levelStart + 21));
    Bytes claimsTooMany(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(levelStart + 20));
    claimsTooMany.insert(claimsTooMany.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}); // 0x7FFFFFFF children
    claimsTooMany.insert(claimsTooMany.end(), whole.begin() + static_cast<std::ptrdiff_t>(levelStart + 22),
                         whole.end());
    Bytes noSettings(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(6 + kDeep * kLevelBytes));
    const Case cases[] = {
        {"cut inside a level's strings", inStrings, cutLevel + 1},
        {"cut inside a level's count", inCount, cutLevel + 1},
        {"a count the rest cannot hold", claimsTooMany, cutLevel + 1},
        {"cut after the whole tree", noSettings, kDeep},
    };
    for (const Case& c : cases) {
        CSitoraExtension object;
        try {
            LoadObject(object, c.record);
            ADD_FAILURE() << c.what << " loaded";
        } catch (const CArchiveException& error) {
            EXPECT_EQ(error.m_cause, CArchiveException::endOfFile) << c.what;
            EXPECT_EQ(error.m_nOffset, c.record.size()) << c.what;
        }
        EXPECT_EQ(ChainLength(object.m_items), c.keptLevels) << c.what;
    }
}
