// Integer edits: what counts as an integer, and the spin beside an edit.
#include "style/data_exchange.h"
#include "style/spin_button.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(DataExchange, IntegerText)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"12000", true, 12000},
        {" 42 ", true, 42},
        {"\t7", true, 7},
        {"+5", true, 5},
        {"-3", true, -3},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, // does not fit: not taken as some other number
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"1,000", false, 0},
        {"0x10", false, 0},
        {"1.5", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        int value = -99;
        EXPECT_EQ(ParseIntegerText(QString::fromLatin1(c.text), &value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99) << '"' << c.text << '"';
    }
}

TEST(SpinButton, StepsTheBuddyWithinItsRange)
{
    QWidget holder;
    auto* edit = new QLineEdit(&holder);
    auto* spin = new CSpinButtonCtrl(&holder);
    spin->SetBuddy(edit);
    spin->SetRange(0, 9999);

    struct Case {
        const char* text;
        int steps;
        const char* after;
    };
    const Case cases[] = {
        {"5", 1, "6"},
        {"5", -1, "4"},
        {"9998", 1, "9999"},
        {"9999", 1, "9999"}, // stops at the end, no wrap, no separator
        {"0", -1, "0"},
        {"12000", -1, "9999"}, // from outside the range to its nearer end
        {"12000", 1, "12000"},
        {"-4", 1, "0"},
        {"abc", 1, "0"},
        {" 7 ", 1, "8"},
    };
    for (const Case& c : cases) {
        edit->setText(QString::fromLatin1(c.text));
        spin->Step(c.steps);
        EXPECT_EQ(edit->text().toStdString(), c.after) << '"' << c.text << "\" " << c.steps;
    }

    // The arrows and the Up and Down keys in the edit do the same.
    const auto arrows = spin->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
    QToolButton* down = up == arrows[0] ? arrows[1] : arrows[0];
    holder.show();
    edit->setText(QStringLiteral("9998"));
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("9999"));
    EXPECT_FALSE(up->isEnabled());
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("9998"));
    EXPECT_TRUE(up->isEnabled());
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("9997"));
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), QStringLiteral("9998"));

    // Anything can still be typed.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("12x"));
    EXPECT_EQ(edit->text(), QStringLiteral("12x"));
}
