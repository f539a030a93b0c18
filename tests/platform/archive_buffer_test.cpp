// Strings that run across the archive's buffer, stored and loaded: the
// bytes must be the same wherever a string falls against the buffer, and a
// record must load the same from a memory file and from a file that hands
// out its bytes a few at a time.
#include "platform/archive.h"
#include "platform/piece_file.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <memory>
#include <vector>

using halyard::test::Bytes;
using halyard::test::PieceFile;
using halyard::test::RecordWriter;

namespace {

// Lengths from 0 to 300 code units, so that every length form and every
// place of a string against the buffer's edges occurs.
std::vector<CString> ManyTexts()
{
    std::vector<CString> texts;
    for (int length = 0; length <= 300; ++length) {
        std::u16string text;
        for (int i = 0; i < length; ++i)
            text += static_cast<char16_t>(i % 3 == 0 ? 0x00E9 + i : u'a' + i % 26); // some above 0xFF
        texts.emplace_back(text);
    }
    return texts;
}

struct FileKind {
    const char* name;
    std::function<std::unique_ptr<CFile>(const Bytes&)> open;
};

// Pieces of 1 000 bytes leave strings across every refill of the buffer.
const FileKind kFileKinds[] = {
    {"memory file", [](const Bytes& bytes) { return std::make_unique<CMemFile>(bytes.data(), bytes.size()); }},
    {"file read in pieces", [](const Bytes& bytes) { return std::make_unique<PieceFile>(bytes, 1000); }},
};

} // namespace

TEST(CArchiveBuffer, StringsAcrossTheBufferStoreAsTheirEncodingAndLoadBack)
{
    const std::vector<CString> texts = ManyTexts();
    RecordWriter expected;
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        for (const CString& text : texts) {
            archive << text << static_cast<BYTE>(0x5A); // an odd byte shifts every next string
            expected.String(text).Byte(0x5A);
        }
        archive.Close();
    }
    ASSERT_GT(file.GetBytes().size(), 3 * 4096u);
    EXPECT_EQ(file.GetBytes(), expected.Get());

    for (const FileKind& kind : kFileKinds) {
        const std::unique_ptr<CFile> input = kind.open(expected.Get());
        CArchive archive(input.get(), CArchive::load);
        for (const CString& text : texts) {
            CString loaded(u"old");
            BYTE marker = 0;
            archive >> loaded >> marker;
            ASSERT_EQ(loaded, text) << kind.name << ", length " << text.GetLength();
            ASSERT_EQ(marker, 0x5A) << kind.name;
        }
        EXPECT_EQ(archive.GetOffset(), expected.Get().size()) << kind.name;
        EXPECT_EQ(archive.GetRemainingLength(), 0u) << kind.name;
    }
}

TEST(CArchiveBuffer, AStringCutShortKeepsTheOldTextAndNamesTheEnd)
{
    // The whole string would fit the buffer, but the record ends inside it.
    Bytes bytes = RecordWriter().String(CString(u"Hosting services")).Get();
    bytes.resize(bytes.size() - 3);
    for (const FileKind& kind : kFileKinds) {
        const std::unique_ptr<CFile> input = kind.open(bytes);
        CArchive archive(input.get(), CArchive::load);
        CString text(u"kept");
        try {
            archive >> text;
            ADD_FAILURE() << kind.name << ": no end-of-file error";
        } catch (const CArchiveException& error) {
            EXPECT_EQ(error.m_cause, CArchiveException::endOfFile) << kind.name;
            EXPECT_EQ(error.m_nOffset, bytes.size()) << kind.name;
        }
        EXPECT_EQ(text, u"kept") << kind.name;
    }
}

// Storing into a memory file overwrites the bytes it already holds from its
// position on and appends what goes past them. Whether the file is new or holds a shorter or a longer record from before,
// and whether the archive is flushed on the way or not, the file ends up
// with the bytes written where they were written, the old tail behind them
// if it was longer, and a length that says so.
TEST(CArchiveBuffer, StoringIntoAMemoryFileOverwritesWhatItHoldsAndAppendsTheRest)
{
    const std::vector<CString> texts = ManyTexts();
    RecordWriter expected;
    for (const CString& text : texts)
        expected.String(text).Byte(0x5A);
    const Bytes record = expected.Get();
    ASSERT_GT(record.size(), 8 * 4096u);

    const auto store = [&texts](CMemFile& file, bool flushHalfway) {
        const ULONGLONG held = file.GetLength();
        CArchive archive(&file, CArchive::store);
        for (size_t i = 0; i < texts.size(); ++i) {
            archive << texts[i] << static_cast<BYTE>(0x5A);
            if (flushHalfway && i == texts.size() / 2)
                archive.Flush();
        }
        archive.Close();
        EXPECT_EQ(file.GetLength(), std::max(held, archive.GetOffset()));
        EXPECT_EQ(file.GetPosition(), archive.GetOffset());
    };
    // An odd length, so that the held bytes end inside an entry.
    for (size_t held : {size_t{0}, record.size() / 2 + 3, record.size() + 5000}) {
        for (bool flushHalfway : {false, true}) {
            SCOPED_TRACE(std::to_string(held) + (flushHalfway ? " bytes held, flushed halfway" : " bytes held"));
            const Bytes older(held, 0xEE);
            CMemFile file(older.data(), older.size());
            store(file, flushHalfway);
            Bytes wanted = record;
            if (held > record.size())
                wanted.insert(wanted.end(), held - record.size(), 0xEE);
            EXPECT_EQ(file.GetBytes(), wanted);
        }
    }
}
