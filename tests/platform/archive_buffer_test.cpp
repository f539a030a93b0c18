// Strings that run across the archive's buffer, stored and loaded: the
// bytes must be the same whichever way a string reaches the file.
#include "platform/archive.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <vector>

using halyard::test::Bytes;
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

    CMemFile input(expected.Get().data(), expected.Get().size());
    CArchive archive(&input, CArchive::load);
    for (const CString& text : texts) {
        CString loaded(u"old");
        BYTE marker = 0;
        archive >> loaded >> marker;
        ASSERT_EQ(loaded, text) << "length " << text.GetLength();
        ASSERT_EQ(marker, 0x5A);
    }
    EXPECT_EQ(archive.GetOffset(), expected.Get().size());
}

TEST(CArchiveBuffer, AStringCutShortKeepsTheOldTextAndNamesTheEnd)
{
    // The whole string would fit the buffer, but the record ends inside it.
    Bytes bytes = RecordWriter().String(CString(u"Hosting services")).Get();
    bytes.resize(bytes.size() - 3);
    CMemFile input(bytes.data(), bytes.size());
    CArchive archive(&input, CArchive::load);
    CString text(u"kept");
    try {
        archive >> text;
        FAIL() << "no end-of-file error";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, CArchiveException::endOfFile);
        EXPECT_EQ(error.m_nOffset, bytes.size());
    }
    EXPECT_EQ(text, u"kept");
}
