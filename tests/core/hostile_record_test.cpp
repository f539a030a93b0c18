// Damaged or hostile records must fail with the archive's end-of-file error
// without first allocating for what they claim.
#include "core/sitora_extension.h"
#include "core/menu_bar_item.h"
#include "support/allocation_watch.h"
#include "support/memory_limit.h"
#include "support/nested_counts.h"
#include "support/record_bytes.h"
#include "support/sanitizer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

using halyard::test::g_allocatedBytes;
using halyard::test::g_allocationCount;
using halyard::test::g_largestAllocation;

// Single allocations are checked only where the test program counts them.
constexpr size_t kLargestAllowed = halyard::test::kWatchesAllocations ? 64u * 1024 : SIZE_MAX;
constexpr bool kCountsAllocations = halyard::test::kWatchesAllocations;

using halyard::test::Bytes;
using halyard::test::LoadObject;
using halyard::test::RecordWriter;

TEST(HostileRecord, ClaimedCountsAndLengthsFailBeforeAllocating)
{
    struct Case {
        const char* what;
        Bytes record;
    };
    const Case cases[] = {
        {"items 0xFFFFFFFF", RecordWriter().Dword(100).Word(0xFFFF).Dword(0xFFFFFFFF).Dword(0).Get()},
        {"items 0x7FFFFFFF", RecordWriter().Dword(100).Word(0xFFFF).Dword(0x7FFFFFFF).Dword(0).Get()},
        {"items 0xFFFE", RecordWriter().Dword(100).Word(0xFFFE).Dword(0).Get()},
        {"children 0xFFFFFFFF",
         RecordWriter().Dword(100).Word(1).String(u"a").String(u"PARENT").String(u"").String(u"").String(u"")
             .Word(0xFFFF).Dword(0xFFFFFFFF).Get()},
        {"caption 0xFFFFFFFF units",
         RecordWriter().Dword(100).Word(1).Byte(0xFF).Word(0xFFFE).Byte(0xFF).Word(0xFFFF).Dword(0xFFFFFFFF).Word(0).Get()},
        {"caption 0xFFFE bytes",
         RecordWriter().Dword(100).Word(1).Byte(0xFF).Word(0xFFFE).Get()},
        {"8-bit caption 0x7FFFFFFF", RecordWriter().Dword(100).Word(1).Byte(0xFF).Word(0xFFFF).Dword(0x7FFFFFFF).Get()},
    };
    for (const Case& c : cases) {
        CSitoraExtension object;
        g_largestAllocation = 0;
        try {
            LoadObject(object, c.record);
            ADD_FAILURE() << c.what << " loaded";
        } catch (const CArchiveException& error) {
            EXPECT_EQ(error.m_cause, CArchiveException::endOfFile) << c.what;
        }
        EXPECT_LE(g_largestAllocation.load(), kLargestAllowed) << c.what;
    }
}

TEST(HostileRecord, BreakpointMapCountBeyondTheRecordFails)
{
    Bytes record = halyard::test::ReadHexFixture("core/fixtures/default_record.hex");
    record.resize(784 - 24); // drop the map
    record.insert(record.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01});
    CSitoraExtension object;
    g_largestAllocation = 0;
    EXPECT_THROW(LoadObject(object, record), CArchiveException);
    EXPECT_LE(g_largestAllocation.load(), kLargestAllowed);
}

namespace {

CMenuBarItem Item(int number)
{
    CMenuBarItem item;
    item.m_strText = CString::FromUtf8("item " + std::to_string(number));
    // Long enough for a heap block of its own.
    item.m_strUrl = CString::FromUtf8("https://example.org/a/rather/long/address/" + std::to_string(number));
    return item;
}

// Items with children first, in the middle and last in their arrays, at
// several depths, and one long chain.
void FillMixedTree(CMenuBarItemArray& items, int depth, int& number)
{
    const int count = 1 + (number % 4);
    for (int i = 0; i < count; ++i) {
        items.Add(Item(number++));
        if (depth > 0 && (number % 3) != 0)
            FillMixedTree(items[items.GetSize() - 1].m_children, depth - 1, number);
    }
}

} // namespace

// A tree that loading gave up on because memory ran out is destroyed with
// no memory to spare, so destroying a tree of any shape allocates nothing.
TEST(HostileRecord, DestroyingATreeAllocatesNothing)
{
    auto tree = std::make_unique<CMenuBarItemArray>();
    int number = 0;
    for (int header = 0; header < 20; ++header) {
        tree->Add(Item(number++));
        FillMixedTree((*tree)[header].m_children, 5, number);
    }
    CMenuBarItemArray* level = &(*tree)[7].m_children;
    for (int i = 0; i < 10000; ++i) {
        level->Add(Item(number++));
        level = &(*level)[level->GetSize() - 1].m_children;
    }
    ASSERT_GT(number, 10500);

    const size_t before = g_allocationCount.load();
    tree->RemoveAll();
    tree.reset();
    if (kCountsAllocations) {
        EXPECT_EQ(g_allocationCount.load(), before);
    }
}

namespace {

// Loads the payload as the clipboard does (an item array alone) and as a
// record does (the version first): 0 when both end with end-of-file, 1
// when memory ran out, 2 when something loaded.
int LoadNestedCounts(const Bytes& payload)
{
    try {
        CMemFile file(payload.data(), payload.size());
        CArchive archive(&file, CArchive::load);
        CMenuBarItemArray items;
        SerializeItemArray(archive, items);
        return 2;
    } catch (const CArchiveException&) {
    } catch (const std::bad_alloc&) {
        return 1;
    }
    try {
        Bytes record = RecordWriter().Dword(100).Get();
        record.insert(record.end(), payload.begin(), payload.end());
        CSitoraExtension object;
        LoadObject(object, record);
        return 2;
    } catch (const CArchiveException&) {
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

} // namespace

// Every level of nested items claims as many as the bytes after it could
// hold; checked one count at a time, each level could allocate for a
// seventh of the rest, gigabytes in all. One budget across the levels
// keeps the whole load within the items the payload could store.
TEST(HostileRecord, NestedCountsShareOneBudget)
{
    for (const size_t size : {size_t{56} * 1024, size_t{112} * 1024}) {
        SCOPED_TRACE(size);
        const Bytes payload = halyard::test::NestedCountPayload(size);
        ASSERT_EQ(payload.size(), size);
        const size_t before = g_allocatedBytes.load();
        EXPECT_EQ(LoadNestedCounts(payload), 0);
        if (kCountsAllocations) {
            // Within ten times the payload for both loads together, beside
            // the object's own defaults.
            const size_t bound = 10 * size + (1u << 20);
            EXPECT_LE(g_allocatedBytes.load() - before, bound);
        }
    }
}

// The same payloads in a child allowed 64 MB more address space: loading
// ends with the end-of-file error, not with memory running out.
TEST(HostileRecord, NestedCountsLoadUnderAMemoryLimit)
{
#ifdef HALYARD_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space; an address-space limit means nothing there";
#else
    const Bytes payload = halyard::test::NestedCountPayload(112 * 1024);
    EXPECT_EQ(halyard::test::RunWithMemoryHeadroom(64u << 20, [&] { return LoadNestedCounts(payload); }), 0);
#endif
}
