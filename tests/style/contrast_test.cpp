// WCAG 2 contrast ratios and what the Style page says of them.
#include "style/contrast.h"
#include "style/contrast_badge.h"

#include <gtest/gtest.h>

TEST(Contrast, RatiosOfKnownPairs)
{
    struct Case {
        COLORREF text;
        COLORREF background;
        double ratio;
        const char16_t* shown;
        bool warning;
    };
    const Case cases[] = {
        {RGB(0, 0, 0), RGB(255, 255, 255), 21.0, u"21.0:1", false},
        {RGB(255, 255, 255), RGB(0, 0, 0), 21.0, u"21.0:1", false},
        {RGB(0x77, 0x77, 0x77), RGB(0x77, 0x77, 0x77), 1.0, u"1.0:1", true},
        // The default sub-menu: white on #428BCA, and the hover pair the other way round.
        {0xFFFFFF, 0xCA8B42, 3.63, u"3.6:1", true},
        {0xCA8B42, 0xFFFFFF, 3.63, u"3.6:1", true},
        // Both show as 4.5:1; the level is judged on the exact ratio.
        {RGB(0x76, 0x76, 0x76), RGB(255, 255, 255), 4.54, u"4.5:1", false},
        {RGB(0x77, 0x77, 0x77), RGB(255, 255, 255), 4.48, u"4.5:1", true},
        // The default bar: #212121 on #F5F5F5.
        {0x212121, 0xF5F5F5, 14.77, u"14.8:1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.text) + " on " + std::to_string(c.background));
        EXPECT_NEAR(ContrastRatio(c.text, c.background), c.ratio, 0.01);
        const CString shown = FormatContrastRatio(ContrastRatio(c.text, c.background));
        EXPECT_EQ(shown.View(), std::u16string_view(c.shown));
        const ContrastVerdict verdict = JudgeContrast(c.text, c.background);
        EXPECT_EQ(verdict.text.toStdU16String(), std::u16string(c.shown));
        EXPECT_EQ(verdict.warning, c.warning);
    }
}

TEST(Contrast, TheTooltipNamesTheLevelThatFails)
{
    EXPECT_TRUE(JudgeContrast(0xFFFFFF, 0xCA8B42).detail.contains(QStringLiteral("fails WCAG 2 level AA for normal text")));
    EXPECT_TRUE(JudgeContrast(0xFFFFFF, 0xCA8B42).detail.contains(QStringLiteral("large text only")));
    EXPECT_TRUE(JudgeContrast(RGB(0xAA, 0xAA, 0xAA), 0xFFFFFF).detail.contains(QStringLiteral("and for large text")));
    EXPECT_TRUE(JudgeContrast(RGB(0x76, 0x76, 0x76), 0xFFFFFF).detail.contains(QStringLiteral("meets WCAG 2 level AA")));
    EXPECT_TRUE(JudgeContrast(0, 0xFFFFFF).detail.contains(QStringLiteral("level AAA")));

    // A colour that is not set gives no ratio and no warning.
    const ContrastVerdict unset = JudgeContrast(0xFF000000, 0xFFFFFF);
    EXPECT_EQ(unset.text, QStringLiteral("\u2013"));
    EXPECT_FALSE(unset.warning);
}

// What a screen reader hears of a pair: the rounded figure, and the verdict
// judged on the exact ratio, so that 4.48 reads "4.5 to 1" and still fails.
TEST(Contrast, InWordsForAssistiveTechnology)
{
    const QString against = QStringLiteral("against the bar");
    const std::pair<std::pair<COLORREF, COLORREF>, const char*> cases[] = {
        {{RGB(0x76, 0x76, 0x76), 0xFFFFFF}, "Contrast 4.5 to 1 against the bar: at least 4.5 to 1"},
        {{RGB(0x77, 0x77, 0x77), 0xFFFFFF}, "Contrast 4.5 to 1 against the bar: below 4.5 to 1"},
        {{0, 0xFFFFFF}, "Contrast 21.0 to 1 against the bar: at least 7 to 1"},
        {{0xFF000000, 0xFFFFFF}, "No contrast against the bar: a colour of the pair is not set"},
        {{0, 0xFF000000}, "No contrast against the bar: a colour of the pair is not set"},
    };
    for (const auto& [pair, words] : cases)
        EXPECT_EQ(ContrastInWords(pair.first, pair.second, against).toStdString(), words);
}
