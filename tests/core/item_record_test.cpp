// The stored form of an item array: a count, then each item in preorder as
// its five texts and its child count. Storing writes an item's fields in one
// step when they fit the archive's buffer and field by field when they do
// not; loading reads a memory file in place and any other file through the
// buffer. Every way must give the same bytes and the same items.
#include "core/menu_bar_item.h"
#include "platform/piece_file.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <string>

using halyard::test::Bytes;
using halyard::test::PieceFile;
using halyard::test::RecordWriter;

namespace {

// Lengths around every string form and the one-step limit of 254 units.
constexpr int kLengths[] = {0, 1, 7, 8, 15, 19, 20, 31, 64, 200, 254, 255, 300};

CString TextOf(int length, int seed)
{
    std::u16string text;
    for (int i = 0; i < length; ++i)
        text += static_cast<char16_t>((i + seed) % 5 == 0 ? 0x0394 + i % 40 : u'a' + (i + seed) % 26);
    return CString(text);
}

void FillTexts(CMenuBarItem& item, int seed)
{
    const int count = static_cast<int>(std::size(kLengths));
    item.m_strText = TextOf(kLengths[seed % count], seed);
    item.m_strUrl = TextOf(kLengths[(seed + 3) % count], seed + 1);
    item.m_strTarget = TextOf(kLengths[(seed + 5) % count], seed + 2);
    item.m_strIcon = TextOf(kLengths[(seed + 8) % count], seed + 3);
    item.m_strLinkText = TextOf(kLengths[(seed + 11) % count], seed + 4);
}

// 300 items, every fifth with three links of which the first holds one
// more level, one item with 300 links (a count with both bytes set) and one
// with 65 535, whose count takes the long form: several times the archive's
// buffer, so that entries cross it.
void BuildMenu(CMenuBarItemArray& items)
{
    items.SetSize(300);
    int seed = 0;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        CMenuBarItem& item = items[i];
        FillTexts(item, seed++);
        if (i % 5 == 0) {
            item.m_children.SetSize(3);
            for (INT_PTR c = 0; c < 3; ++c)
                FillTexts(item.m_children[c], seed++);
            item.m_children[0].m_children.SetSize(1);
            FillTexts(item.m_children[0].m_children[0], seed++);
        }
    }
    items[77] = CMenuBarItem();
    items[77].m_strText = u"Downloads";
    items[77].m_children.SetSize(300);
    items[123].m_children.SetSize(65535);
}

void WriteItems(RecordWriter& out, const CMenuBarItemArray& items)
{
    const auto count = [&](INT_PTR n) {
        if (n < 0xFFFF)
            out.Word(static_cast<WORD>(n));
        else
            out.Word(0xFFFF).Dword(static_cast<DWORD>(n));
    };
    count(items.GetSize());
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const CMenuBarItem& item = items[i];
        out.String(item.m_strText).String(item.m_strUrl).String(item.m_strTarget).String(item.m_strIcon);
        out.String(item.m_strLinkText);
        // Its child count and its children come before the next item.
        WriteItems(out, item.m_children);
    }
}

void ExpectSameItems(const CMenuBarItemArray& a, const CMenuBarItemArray& b, const std::string& where)
{
    ASSERT_EQ(a.GetSize(), b.GetSize()) << where;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        const std::string at = where + "/" + std::to_string(i);
        ASSERT_EQ(a[i].m_strText, b[i].m_strText) << at;
        ASSERT_EQ(a[i].m_strUrl, b[i].m_strUrl) << at;
        ASSERT_EQ(a[i].m_strTarget, b[i].m_strTarget) << at;
        ASSERT_EQ(a[i].m_strIcon, b[i].m_strIcon) << at;
        ASSERT_EQ(a[i].m_strLinkText, b[i].m_strLinkText) << at;
        ExpectSameItems(a[i].m_children, b[i].m_children, at);
    }
}

void LoadItems(CFile& file, CMenuBarItemArray& items, size_t size)
{
    CArchive archive(&file, CArchive::load);
    SerializeItemArray(archive, items);
    EXPECT_EQ(archive.GetOffset(), size);
}

} // namespace

TEST(ItemRecord, ItemsStoreAsTheirFieldsInPreorderAndLoadBackFromEitherFile)
{
    CMenuBarItemArray items;
    BuildMenu(items);
    RecordWriter expected;
    WriteItems(expected, items);

    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        SerializeItemArray(archive, items);
        archive.Close();
    }
    ASSERT_EQ(file.GetBytes(), expected.Get());

    // Stored again over records of others, shorter and longer: the memory
    // file lends the bytes it holds to be overwritten in place, and what is
    // past the new record stays as it was.
    for (size_t held : {expected.Get().size() / 3 + 1, expected.Get().size() + 100}) {
        const Bytes older(held, 0xEE);
        CMemFile reused(older.data(), older.size());
        {
            CArchive archive(&reused, CArchive::store);
            SerializeItemArray(archive, items);
            archive.Close();
        }
        Bytes wanted = expected.Get();
        if (held > wanted.size())
            wanted.insert(wanted.end(), held - wanted.size(), 0xEE);
        EXPECT_EQ(reused.GetBytes(), wanted) << "over " << held << " bytes";
    }

    const Bytes& bytes = expected.Get();
    {
        CMemFile input(bytes.data(), bytes.size());
        CMenuBarItemArray loaded;
        LoadItems(input, loaded, bytes.size());
        ExpectSameItems(loaded, items, "memory file");
    }
    {
        PieceFile input(bytes, 777);
        CMenuBarItemArray loaded;
        LoadItems(input, loaded, bytes.size());
        ExpectSameItems(loaded, items, "file read in pieces");
    }
}

TEST(ItemRecord, LoadingReplacesItemsAlreadyThere)
{
    // The record's items are empty and childless where the array's are not.
    CMenuBarItemArray record;
    record.SetSize(2);
    record[1].m_strText = u"Second";
    RecordWriter bytes;
    WriteItems(bytes, record);

    CMenuBarItemArray items;
    BuildMenu(items);
    CMemFile input(bytes.Get().data(), bytes.Get().size());
    LoadItems(input, items, bytes.Get().size());
    ExpectSameItems(items, record, "reloaded");
}
