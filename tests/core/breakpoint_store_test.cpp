/*
 * Checks how the extension keeps a pair of font sizes per breakpoint in a string map, keyed by the
 * width as text with "-1" as the default entry. LoadBreakpointData makes a breakpoint current and
 * fills the two size fields; StoreBreakpointData writes them back as "main|sub" under the current
 * one. The tests therefore load first, then change sizes and store.
 */
#include "core/sitora_extension.h"

#include <gtest/gtest.h>

namespace {

CString Entry(const CSitoraExtension& object, const WCHAR* key)
{
    CString value;
    // The "(none)" text tells a missing key from an entry that holds an empty string.
    return object.m_breakpointData.Lookup(key, value) ? value : CString(u"(none)");
}

// What the property sheet's OK does with the sizes.
void ConfirmSizes(CSitoraExtension& object, int main, int sub)
{
    object.m_nFontSize = main;
    object.m_nSubFontSize = sub;
    object.StoreBreakpointData();
}

} // namespace

TEST(BreakpointStore, NewObjectHoldsOnlyTheDefaultEntry)
{
    CSitoraExtension object;
    EXPECT_EQ(object.m_breakpointData.GetCount(), 1);
    EXPECT_EQ(Entry(object, u"-1"), u"10|10");
    EXPECT_EQ(object.m_nCurrentBreakpoint, -1);
}

TEST(BreakpointStore, SwitchingBreakpointsSwitchesTheSizes)
{
    CSitoraExtension object;
    const int barHeight = object.m_nMenuHeight;

    object.LoadBreakpointData(768, 0);
    EXPECT_EQ(object.m_nCurrentBreakpoint, 768);
    EXPECT_EQ(object.m_nFontSize, 10);
    EXPECT_EQ(object.m_nSubFontSize, 10);
    // Loading a width that has no entry adds none; the confirmation below creates "768".
    EXPECT_EQ(object.m_breakpointData.GetCount(), 1);

    ConfirmSizes(object, 14, 12);
    EXPECT_EQ(Entry(object, u"768"), u"14|12");

    // The default still reads 10 and 10, so the store above touched the entry of 768 alone.
    object.LoadBreakpointData(-1, 0);
    EXPECT_EQ(object.m_nFontSize, 10);
    EXPECT_EQ(object.m_nSubFontSize, 10);
    object.LoadBreakpointData(768, 99);
    EXPECT_EQ(object.m_nFontSize, 14);
    EXPECT_EQ(object.m_nSubFontSize, 12);
    EXPECT_EQ(object.m_nMenuHeight, barHeight); // only the sheet's OK recomputes it
}

TEST(BreakpointStore, StoredValuesReadAsDecimalFields)
{
    struct Case {
        const WCHAR* value;
        int main;
        int sub;
    };
    // Leading blanks are skipped and a number ends at the first character that is no digit, so "
    // 16|-3px" gives 16 and -3. A field without a number gives 0, and a third field is ignored.
    const Case cases[] = {
        {u"12", 12, 0}, {u"abc|9", 0, 9}, {u" 16|-3px", 16, -3}, {u"|", 0, 0}, {u"", 0, 0}, {u"8|9|10", 8, 9},
    };
    for (const Case& c : cases) {
        CSitoraExtension object;
        object.m_breakpointData.SetAt(u"1024", c.value);
        object.LoadBreakpointData(1024, 0);
        EXPECT_EQ(object.m_nFontSize, c.main) << CString(c.value);
        EXPECT_EQ(object.m_nSubFontSize, c.sub) << CString(c.value);
    }
}

TEST(BreakpointStore, KeysCompareAsExactText)
{
    CSitoraExtension object;
    object.m_breakpointData.SetAt(u"0768", u"20|20");
    object.LoadBreakpointData(768, 0);
    EXPECT_EQ(object.m_nFontSize, 10);
}
