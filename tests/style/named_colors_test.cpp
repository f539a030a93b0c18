// The popup's colour table: its names in grid order against a readable
// fixture, its colours against Qt's own table of the CSS named colours.
#include "style/named_colors.h"

#include "style/color_words.h"

#include <QColor>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <set>

TEST(NamedColors, EveryEntryIsTheCssColourOfItsName)
{
    for (int i = 0; i < kNamedColorCount; ++i) {
        const QString name = QString::fromUtf16(kNamedColors[i].name);
        SCOPED_TRACE(name.toStdString());
        const QColor colour = QColor::fromString(name.toLower().remove(QLatin1Char(' ')));
        ASSERT_TRUE(colour.isValid());
        COLORREF expected = RGB(static_cast<BYTE>(colour.red()), static_cast<BYTE>(colour.green()), static_cast<BYTE>(colour.blue()));
        // The two twins are one step darker, so that no two cells are alike.
        if (name == QLatin1String("Fuchsia"))
            expected = RGB(254, 0, 254);
        if (name == QLatin1String("Aqua"))
            expected = RGB(0, 254, 254);
        EXPECT_EQ(kNamedColors[i].clr, expected);
    }
}

TEST(NamedColors, GridPlacesAndLookUps)
{
    std::set<COLORREF> distinct;
    for (const NamedColor& entry : kNamedColors)
        distinct.insert(entry.clr);
    EXPECT_EQ(distinct.size(), 140u);

    struct Case {
        COLORREF clr;
        int index;
        const char16_t* name;
    };
    const Case cases[] = {
        {0x00000000, 0, u"Black"},
        {0x00701919, 1, u"Midnight Blue"},
        {0x00F5F5F5, 112, u"White Smoke"}, // the first cell of row 8
        {0x00FF00FF, 54, u"Magenta"},      // not cell 40, "Fuchsia"
        {0x00FE00FE, 40, u"Fuchsia"},
        {0x00FFFF00, 137, u"Cyan"},
        {0x00FEFE00, 123, u"Aqua"},
        {0x00EEF5FF, 139, u"Sea Shell"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindNamedColor(c.clr), c.index);
        EXPECT_EQ(std::u16string_view(kNamedColors[c.index].name), std::u16string_view(c.name));
    }
    EXPECT_EQ(FindNamedColor(0x00F6F5F5), -1); // White Smoke with its blue one higher
    EXPECT_EQ(FindNamedColor(0xFF000000), -1);
}

TEST(NamedColors, NamesInGridOrder)
{
    QFile fixture(QStringLiteral(HALYARD_FIXTURES "/style/fixtures/named_colors.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList expected;
    while (!fixture.atEnd()) {
        const QString line = QString::fromUtf8(fixture.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            expected.append(line);
    }
    ASSERT_EQ(expected.size(), kNamedColorCount);
    for (int i = 0; i < kNamedColorCount; ++i)
        EXPECT_EQ(QString::fromUtf16(kNamedColors[i].name), expected[i]) << "cell " << i << ", row " << i / 14;
}

// A colour as a screen reader hears it: its name where the table has one,
// then the value the style sheet writes, red first.
TEST(NamedColors, ColoursInWords)
{
    const std::pair<COLORREF, const char*> cases[] = {
        {0x00701919, "Midnight Blue, #191970"},
        {0x00FF00FF, "Magenta, #FF00FF"}, // not its twin "Fuchsia"
        {0x00FE00FE, "Fuchsia, #FE00FE"},
        {0x00212121, "#212121"},          // no name: the value alone
        {0x00CA8B42, "#428BCA"},
        {0xFF000000, "No colour"},
    };
    for (const auto& [clr, words] : cases)
        EXPECT_EQ(ColorInWords(clr).toStdString(), words);
}
