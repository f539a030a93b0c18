// The visual-style wrapper on Qt's styles.
#include "style/theme_wrapper.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

TEST(ThemeWrapper, ThemedOnlyWithAThemedStyle)
{
    CThemeWrapper theme;
    EXPECT_TRUE(theme.IsAppThemed()) << "the tests run with " << QApplication::style()->name().toStdString();

    // A window in the classic style has no theme data, like a system
    // without visual styles.
    std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(classic, nullptr);
    EXPECT_FALSE(CThemeWrapper::IsThemedStyle(classic.get()));
    QWidget window;
    window.setStyle(classic.get());
    EXPECT_EQ(theme.OpenThemeData(&window, QStringLiteral("COMBOBOX")), 0u);

    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    EXPECT_FALSE(theme.DrawThemeBackground(&painter, CP_DROPDOWNBUTTON, CBXS_NORMAL, QRect(0, 0, 20, 20), nullptr));
}

TEST(ThemeWrapper, OneHandleKeptPerWindowAndClassList)
{
    CThemeWrapper theme;
    QWidget window;
    QWidget other;

    const HTHEME first = theme.OpenThemeData(&window, QStringLiteral("COMBOBOX"));
    ASSERT_NE(first, 0u);
    EXPECT_EQ(theme.OpenThemeData(&window, QStringLiteral("combobox")), first);

    // Another class list closes the first handle before opening its own;
    // asking for the first again opens a new one.
    const HTHEME second = theme.OpenThemeData(&window, QStringLiteral("EDIT;COMBOBOX"));
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first);
    const HTHEME third = theme.OpenThemeData(&window, QStringLiteral("COMBOBOX"));
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);

    // Another window, a class without theme data, and an empty list that
    // stands for the window's own class ("QWidget").
    EXPECT_NE(theme.OpenThemeData(&other, QStringLiteral("COMBOBOX")), third);
    EXPECT_EQ(theme.OpenThemeData(&window, QStringLiteral("EDIT")), 0u);
    EXPECT_EQ(theme.OpenThemeData(&window, QString()), 0u);
    EXPECT_EQ(theme.OpenThemeData(nullptr, QStringLiteral("COMBOBOX")), 0u);

    // A handle whose window went away is not handed out again.
    const HTHEME fourth = [&] {
        QWidget gone;
        return theme.OpenThemeData(&gone, QStringLiteral("COMBOBOX"));
    }();
    EXPECT_NE(fourth, 0u);
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    EXPECT_FALSE(theme.DrawThemeBackground(&painter, CP_DROPDOWNBUTTON, CBXS_NORMAL, QRect(0, 0, 20, 20), nullptr));
}

TEST(ThemeWrapper, DrawsTheDropDownButtonInItsState)
{
    CThemeWrapper theme;
    QWidget window;
    ASSERT_NE(theme.OpenThemeData(&window, QStringLiteral("COMBOBOX")), 0u);
    auto draw = [&](int part, int state, bool* drawn) {
        QImage image(21, 21, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        *drawn = theme.DrawThemeBackground(&painter, part, state, QRect(0, 0, 21, 21), nullptr);
        return image;
    };
    bool drawn = false;
    const QImage normal = draw(CP_DROPDOWNBUTTON, CBXS_NORMAL, &drawn);
    EXPECT_TRUE(drawn);
    const QImage pressed = draw(CP_DROPDOWNBUTTON, CBXS_PRESSED, &drawn);
    EXPECT_NE(normal, pressed);
    const QImage blank = [] {
        QImage image(21, 21, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }();
    EXPECT_NE(normal, blank);
    EXPECT_EQ(draw(7, CBXS_NORMAL, &drawn), blank);
    EXPECT_FALSE(drawn);
}
