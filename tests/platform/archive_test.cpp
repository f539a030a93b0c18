/*
 * Pins the bytes that CArchive writes for strings and counts, and what it makes of such bytes when
 * loading. The helpers wrap a new memory file and archive for each call, so the tests handle only
 * values and byte vectors. Expected bytes are spelled out or built with RecordWriter, which checks
 * the format itself and not merely that storing and loading agree.
 */
#include "platform/archive.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

using halyard::test::Bytes;
using halyard::test::RecordWriter;

namespace {

// The archive buffers its output, so it must be closed before the file's bytes are taken;
// otherwise the end of the record could be absent.
Bytes StoreString(const CString& text)
{
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    archive << text;
    archive.Close();
    return file.GetBytes();
}

// An exception from the archive passes through to the caller, which the tests on truncated and
// oversized input rely on.
CString LoadString(const Bytes& bytes)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive archive(&file, CArchive::load);
    CString text;
    archive >> text;
    return text;
}

Bytes StoreCount(DWORD count)
{
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    archive.WriteCount(count);
    archive.Close();
    return file.GetBytes();
}

} // namespace

TEST(CArchive, StringLengthFormsAtTheirBoundaries)
{
    struct Case {
        int length;
        Bytes header;
    };
    // FF FE FF marks a string of 16-bit units. The length follows as one byte up to 254, as FF and
    // a word up to 65533, and from 65534 as FF FF FF and a double word. For example, 70000 is
    // 0x00011170 and is stored as 70 11 01 00.
    const Case cases[] = {
        {0, {0xFF, 0xFE, 0xFF, 0x00}},
        {254, {0xFF, 0xFE, 0xFF, 0xFE}},
        {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CString text(u'x', c.length);
        if (c.length > 0)
            text.SetAt(c.length - 1, u'\u20AC'); // the last unit shows the byte order
        const Bytes stored = StoreString(text);
        ASSERT_EQ(stored.size(), c.header.size() + 2u * c.length) << c.length;
        EXPECT_EQ(Bytes(stored.begin(), stored.begin() + c.header.size()), c.header) << c.length;
        if (c.length > 0) {
            EXPECT_EQ(stored[stored.size() - 2], 0xAC);
            EXPECT_EQ(stored[stored.size() - 1], 0x20);
        }
        EXPECT_EQ(LoadString(stored), text) << c.length;
    }
}

TEST(CArchive, CountFormsAtTheirBoundaries)
{
    // A bare count has no one-byte form: it is a word up to 65534, and 65535 is the escape that
    // announces a double word.
    EXPECT_EQ(StoreCount(65534), (Bytes{0xFE, 0xFF}));
    EXPECT_EQ(StoreCount(65535), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(StoreCount(0x12345678), (Bytes{0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}));
    for (DWORD count : {0u, 65534u, 65535u, 70000u}) {
        const Bytes bytes = StoreCount(count);
        CMemFile file(bytes.data(), bytes.size());
        CArchive archive(&file, CArchive::load);
        EXPECT_EQ(archive.ReadCount(), count);
    }
}

TEST(CArchive, StringsWithoutTheMarkAreWindows1252)
{
    // One-byte length, then the three-byte form of an 8-bit string.
    EXPECT_EQ(LoadString({0x04, 'C', 0x80, 0xE9, 0x9F}), u"C\u20AC\u00E9\u0178");
    // FF announces a word length, here 2C 01, which is 0x012C or 300.
    Bytes longForm{0xFF, 0x2C, 0x01};
    longForm.insert(longForm.end(), 300, 'a');
    EXPECT_EQ(LoadString(longForm), CString(u'a', 300));
    Bytes fourByteForm{0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 'o', 'k'};
    EXPECT_EQ(LoadString(fourByteForm), u"ok");
}

TEST(CArchive, ReadingPastTheEndNamesWhereTheBytesRanOut)
{
    // The header promises three code units but only one follows. The record is 1 + 2 + 1 + 2 = 6
    // bytes long, so the error must carry offset 6.
    const Bytes truncated = RecordWriter().Byte(0xFF).Word(0xFFFE).Byte(3).Word(u'a').Get();
    try {
        LoadString(truncated);
        FAIL() << "no error";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, CArchiveException::endOfFile);
        EXPECT_EQ(error.m_nOffset, truncated.size());
    }
}

TEST(CArchive, HugeLengthFailsBeforeAllocating)
{
    // A claimed 0xFFFFFFFF code units followed by a few bytes: refused at
    // once, not after reserving eight gigabytes.
    const Bytes bytes = RecordWriter().Byte(0xFF).Word(0xFFFE).Byte(0xFF).Word(0xFFFF).Dword(0xFFFFFFFF).Word(0).Get();
    EXPECT_THROW(LoadString(bytes), CArchiveException);
}

TEST(CArchive, StoringArchiveRefusesReads)
{
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    BYTE b = 0;
    EXPECT_THROW(archive >> b, CArchiveException);
}
