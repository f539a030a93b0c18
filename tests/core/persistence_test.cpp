/*
 * Stores extension objects as bytes, loads them back, and compares the outcome with the source
 * object, a default record kept as a fixture, or hand-built bytes. That record has 784 bytes: a
 * four-byte version, the menu up to byte 596, the settings up to 760 and the breakpoint map in the
 * last 24. Several tests patch or cut it at such offsets, so a change to the default menu or font
 * names moves them. Others check that loading merges the map and keeps what it read when the data
 * ends early.
 */
#include "core/sitora_extension.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

using halyard::test::Bytes;
using halyard::test::LoadObject;
using halyard::test::ReadHexFixture;
using halyard::test::RecordWriter;
using halyard::test::StoreObject;

namespace {

// Every stored member set away from its default, with texts that need each
// length form.
void ChangeEverything(CSitoraExtension& o)
{
    o.m_items.SetSize(0);
    CMenuBarItem header;
    header.m_strText = u"Ünïcode \U0001F600 <b>&\"quoted\"";
    header.m_strUrl = u"PARENT";
    header.m_strIcon = u"star";
    CMenuBarItem link;
    // 255 is the first length that no longer fits the one-byte form, as 0xFF there announces a
    // longer one.
    link.m_strText = CString(u'L', 255);
    link.m_strUrl = u"https://example.org/?a=1&b=2";
    link.m_strTarget = u"_blank";
    link.m_strIcon = u"0";
    // 65534 is 0xFFFE, the word that marks UTF-16 text, so this length has to take the 32-bit
    // form.
    link.m_strLinkText = CString(u'x', 65534);
    header.m_children.Add(link);
    o.m_items.Add(header);
    CMenuBarItem lone;
    lone.m_strText = u"parent";
    lone.m_strUrl = u"parent";
    o.m_items.Add(lone);

    o.m_nAnimation = 0;
    o.m_strFontName = u"Verdana";
    o.m_nFontSize = 14;
    o.m_nTextAlign = 2;
    o.m_nSubTextAlign = 7;
    o.m_rcPadding = {1, 2, 3, 4};
    o.m_rcSubPadding = {-5, 6, 7, 8};
    o.m_bBold = 1;
    // The six flags get the values 1 to 6, so that two swapped fields, or a flag reduced to 0 or 1
    // on the way, would show.
    o.m_bItalic = 2;
    o.m_bUnderline = 3;
    o.m_bSubBold = 4;
    o.m_bSubItalic = 5;
    o.m_bSubUnderline = 6;
    o.m_strSubFontName = u"Georgia";
    o.m_nSubFontSize = 11;
    o.m_clrText = 0x010203;
    o.m_clrTextHover = 0x040506;
    o.m_clrBackground = 0xFF000000;
    o.m_clrBackgroundHover = 0x0A0B0C;
    o.m_clrBorder = 0x0D0E0F;
    o.m_clrSubText = 0x101112;
    o.m_clrSubTextHover = 0x131415;
    o.m_clrSubBackground = 0x161718;
    o.m_clrSubBackgroundHover = 0x191A1B;
    o.m_nBorderRadius = 9;
    o.m_nBorderWidth = 3;
    o.m_nDisplayMode = 2;
    o.m_nBreakpoint = 768;
    o.m_nIconOffset = -2;
    o.m_nEvent = 1;
    o.m_breakpointData.SetAt(u"768", u"14|12");
}

void ExpectSameItems(const CMenuBarItemArray& a, const CMenuBarItemArray& b)
{
    // A size mismatch leaves this call at once, so the loop never indexes past the end of b.
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        EXPECT_EQ(a[i].m_strText, b[i].m_strText);
        EXPECT_EQ(a[i].m_strUrl, b[i].m_strUrl);
        EXPECT_EQ(a[i].m_strTarget, b[i].m_strTarget);
        EXPECT_EQ(a[i].m_strIcon, b[i].m_strIcon);
        EXPECT_EQ(a[i].m_strLinkText, b[i].m_strLinkText);
        ExpectSameItems(a[i].m_children, b[i].m_children);
    }
}

// A record of the default object whose menu part is replaced.
Bytes DefaultRecordWithMenu(const Bytes& menu)
{
    const Bytes record = ReadHexFixture("core/fixtures/default_record.hex");
    Bytes result(record.begin(), record.begin() + 4);
    result.insert(result.end(), menu.begin(), menu.end());
    // In the default record the settings start at byte 596. The menu passed in must bring its own
    // item count, as the old one is dropped with the old items.
    result.insert(result.end(), record.begin() + 596, record.end());
    return result;
}

} // namespace

TEST(Persistence, NewObjectStoresTheExpectedRecord)
{
    CSitoraExtension object;
    const Bytes stored = StoreObject(object);
    const Bytes expected = ReadHexFixture("core/fixtures/default_record.hex");
    // The size is checked first because the fixed offsets used further down hold only for a record
    // of this length.
    ASSERT_EQ(expected.size(), 784u);
    EXPECT_EQ(stored, expected);
}

TEST(Persistence, StoreThenLoadReproducesEveryStoredMember)
{
    CSitoraExtension source;
    ChangeEverything(source);
    const Bytes stored = StoreObject(source);

    CSitoraExtension loaded;
    LoadObject(loaded, stored);
    ExpectSameItems(loaded.m_items, source.m_items);
    EXPECT_EQ(loaded.m_nAnimation, 0);
    EXPECT_EQ(loaded.m_strFontName, u"Verdana");
    EXPECT_EQ(loaded.m_nFontSize, 14);
    EXPECT_EQ(loaded.m_nTextAlign, 2);
    EXPECT_EQ(loaded.m_nSubTextAlign, 7);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(loaded.m_rcPadding, (RECT{1, 2, 3, 4}));
    EXPECT_EQ(loaded.m_rcSubPadding, (RECT{-5, 6, 7, 8}));
    EXPECT_EQ(loaded.m_bBold, 1);
    EXPECT_EQ(loaded.m_bItalic, 2);
    EXPECT_EQ(loaded.m_bUnderline, 3);
    EXPECT_EQ(loaded.m_bSubBold, 4);
    EXPECT_EQ(loaded.m_bSubItalic, 5);
    EXPECT_EQ(loaded.m_bSubUnderline, 6);
    EXPECT_EQ(loaded.m_strSubFontName, u"Georgia");
    EXPECT_EQ(loaded.m_nSubFontSize, 11);
    EXPECT_EQ(loaded.m_clrText, 0x010203u);
    EXPECT_EQ(loaded.m_clrTextHover, 0x040506u);
    EXPECT_EQ(loaded.m_clrBackground, 0xFF000000u);
    EXPECT_EQ(loaded.m_clrBackgroundHover, 0x0A0B0Cu);
    EXPECT_EQ(loaded.m_clrBorder, 0x0D0E0Fu);
    EXPECT_EQ(loaded.m_clrSubText, 0x101112u);
    EXPECT_EQ(loaded.m_clrSubTextHover, 0x131415u);
    EXPECT_EQ(loaded.m_clrSubBackground, 0x161718u);
    EXPECT_EQ(loaded.m_clrSubBackgroundHover, 0x191A1Bu);
    EXPECT_EQ(loaded.m_nBorderRadius, 9);
    EXPECT_EQ(loaded.m_nBorderWidth, 3);
    EXPECT_EQ(loaded.m_nDisplayMode, 2);
    EXPECT_EQ(loaded.m_nBreakpoint, 768);
    EXPECT_EQ(loaded.m_nIconOffset, -2);
    EXPECT_EQ(loaded.m_nEvent, 1);
    CString value;
    EXPECT_TRUE(loaded.m_breakpointData.Lookup(u"768", value));
    EXPECT_EQ(value, u"14|12");
    // The height is not in the record; it has to be worked out anew from the loaded font and the
    // top and bottom padding, here 2 and 4.
    EXPECT_EQ(loaded.m_nMenuHeight, loaded.GetTextHeight() + 2 + 4);
    EXPECT_EQ(loaded.m_nCurrentBreakpoint, -1);
    // Storing again covers any stored field the list above leaves out, and also requires the map
    // to write its two entries in the same order.
    EXPECT_EQ(StoreObject(loaded), stored);
}

TEST(Persistence, RadiusIsStoredBeforeWidth)
{
    CSitoraExtension object;
    object.m_nBorderRadius = 0x11;
    object.m_nBorderWidth = 0x22;
    const Bytes stored = StoreObject(object);
    // Fields 27 and 28 sit right after the nine colours.
    const size_t radiusAt = 596 + 4 + 14 + 12 + 16 + 16 + 24 + 14 + 4 + 36;
    // The offset is 596 + 140 = 736. Each 14 in the sum is a font name, a four-byte prefix and
    // five UTF-16 characters, so it depends on the length of both default names. Numbers are
    // stored low byte first, so one byte is enough to tell the two values apart.
    EXPECT_EQ(stored[radiusAt], 0x11);
    EXPECT_EQ(stored[radiusAt + 4], 0x22);
}

TEST(Persistence, ItemArrayOf65535UsesTheLongCount)
{
    CSitoraExtension source;
    source.m_items.SetSize(65535);
    const Bytes stored = StoreObject(source);
    // 65535 is 0xFFFF, the very word that announces a long count, so it is written as that word
    // followed by the count in four bytes, low byte first. The slice skips the version.
    EXPECT_EQ(Bytes(stored.begin() + 4, stored.begin() + 10), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    CSitoraExtension loaded;
    LoadObject(loaded, stored);
    EXPECT_EQ(loaded.m_items.GetSize(), 65535);
}

TEST(Persistence, LoadingMergesTheBreakpointMap)
{
    CSitoraExtension source;
    // Without its default entry the source stores only "800", so the "-1" found after loading can
    // only be the target's own.
    source.m_breakpointData.RemoveAll();
    source.m_breakpointData.SetAt(u"800", u"12|9");
    CSitoraExtension loaded;
    LoadObject(loaded, StoreObject(source));
    EXPECT_EQ(loaded.m_breakpointData.GetCount(), 2);
    CString value;
    EXPECT_TRUE(loaded.m_breakpointData.Lookup(u"-1", value));
    EXPECT_EQ(value, u"10|10");
    EXPECT_TRUE(loaded.m_breakpointData.Lookup(u"800", value));
    EXPECT_EQ(value, u"12|9");

    // When both sides hold the same key, the stored value wins.
    CSitoraExtension replacing;
    replacing.m_breakpointData.SetAt(u"-1", u"20|18");
    CSitoraExtension target;
    LoadObject(target, StoreObject(replacing));
    EXPECT_TRUE(target.m_breakpointData.Lookup(u"-1", value));
    EXPECT_EQ(value, u"20|18");
}

// Byte 0x80 is what tells Windows-1252, where it is the euro sign, from Latin-1, where it is a
// control character; 0xE9 is the same letter in both.
TEST(Persistence, EightBitStringsLoadAsWindows1252)
{
    // One header whose caption is stored without the UTF-16 mark.
    const Bytes menu = RecordWriter()
                           .Word(1)
                           .Byte(5).Byte('C').Byte(0xE9).Byte('f').Byte(0x80).Byte('!')
                           .String(u"PARENT").String(u"").String(u"").String(u"")
                           .Word(0)
                           .Get();
    CSitoraExtension object;
    LoadObject(object, DefaultRecordWithMenu(menu));
    ASSERT_EQ(object.m_items.GetSize(), 1);
    EXPECT_EQ(object.m_items[0].m_strText, u"Céf€!");
}

TEST(Persistence, AnyVersionAndOutOfRangeValuesLoadAsRead)
{
    Bytes record = ReadHexFixture("core/fixtures/default_record.hex");
    record[0] = 0x07; // version 7
    // Text alignment follows the animation, the 14-byte font name and the font size, which puts
    // its low byte at 618.
    const size_t alignAt = 596 + 4 + 14 + 4;
    record[alignAt] = 9;
    CSitoraExtension object;
    LoadObject(object, record);
    EXPECT_EQ(object.m_nTextAlign, 9);
    EXPECT_EQ(object.m_items.GetSize(), 3);
}

// The bar's height and minimum size are summed without overflow and kept
// at the nearest value an int holds, never wrapped round to a small bar.
TEST(Persistence, ExtremeSizesLoadAndTheBarsSumsSaturate)
{
    constexpr int kMax = 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, even with a minus sign in
    // front.
    constexpr int kMin = -kMax - 1;
    struct Case {
        int top, bottom, border;
        bool heightSaturates; // the padded line goes past an int's range
        int height;           // when it does
        int cy;               // the bar's height with its borders
    };
    // The border counts twice, above and below, and is added after the height has been limited. In
    // the last case the height stops at kMin, and kMin + 2 * kMax = kMax - 1; limiting only the
    // final sum would give a value near zero.
    const Case cases[] = {
        {kMax, kMax, 0, true, kMax, kMax},
        {kMin, kMin, 0, true, kMin, kMin},
        {0, 0, kMax, false, 0, kMax},
        {kMin, kMin, kMax, true, kMin, kMax - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << " " << c.bottom << " " << c.border);
        CSitoraExtension source;
        source.m_rcPadding = {0, c.top, 0, c.bottom};
        source.m_nBorderWidth = c.border;
        source.m_nFontSize = kMax;
        CSitoraExtension loaded;
        LoadObject(loaded, StoreObject(source));
        EXPECT_EQ(loaded.m_rcPadding.top, c.top);
        EXPECT_EQ(loaded.m_nFontSize, kMax);
        // With no padding the height is just the text height, which depends on the font and so is
        // asked for rather than written down.
        EXPECT_EQ(loaded.m_nMenuHeight, c.heightSaturates ? c.height : loaded.GetTextHeight());
        int cx = 0;
        int cy = 0;
        loaded.GetMinimumSize(cx, cy);
        EXPECT_EQ(cy, c.cy);
    }
}

TEST(Persistence, EveryPrefixEndsWithEndOfFile)
{
    const Bytes record = ReadHexFixture("core/fixtures/default_record.hex");
    for (size_t length = 0; length < record.size(); ++length) {
        // A fresh object each time, since a failed load leaves it partly filled.
        CSitoraExtension object;
        try {
            LoadObject(object, Bytes(record.begin(), record.begin() + length));
            ADD_FAILURE() << "prefix of " << length << " bytes loaded";
        } catch (const CArchiveException& error) {
            EXPECT_EQ(error.m_cause, CArchiveException::endOfFile) << length;
            // The error's offset equals the prefix length, so the reader used up every byte there
            // was before giving up.
            EXPECT_EQ(error.m_nOffset, length);
        }
    }
}

TEST(Persistence, KeepsWhatWasReadBeforeTheError)
{
    const Bytes record = ReadHexFixture("core/fixtures/default_record.hex");
    CSitoraExtension object;
    object.m_strFontName = u"Before";
    // Cut before the colours: the menu and the fonts were read.
    EXPECT_THROW(LoadObject(object, Bytes(record.begin(), record.begin() + 700)), CArchiveException);
    // The nine colours take bytes 700 to 735, so the cut falls exactly before the first. The name
    // set beforehand proves that "Arial" came from the record and not from the constructor.
    EXPECT_EQ(object.m_strFontName, u"Arial");
    EXPECT_EQ(object.m_items.GetSize(), 3);
}
