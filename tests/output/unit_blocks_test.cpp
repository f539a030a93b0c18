// The scans read texts eight code units at a time, and a short last block
// repeats its last unit: a unit found there must not count.
#include "output/unit_blocks.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(UnitBlocks, ContainsPartAtEveryPlaceAgainstTheBlocks)
{
    const struct {
        std::u16string_view text;
        bool found;
    } cases[] = {
        {u"", false},
        {u"f", false},
        {u"x.pdf", false},
        {u"p/7.pdf", false},
        {u"file:/", false},
        {u"file://", true},
        {u"a file://b", true},
        {u"ffffffffile://", true},
        {u"ffffffffile:/", false},
        {u"docs/report.pdf?file:/", false},
        {u"docs/report.pdf?file://", true},
        {u"FILE://x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(ContainsPart(c.text, u"file://"), c.found);
    }
}
