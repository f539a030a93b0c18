// The popup's geometry, keyboard ring and placement, without a window.
#include "style/color_grid.h"

#include <gtest/gtest.h>

TEST(ColorGrid, LayoutOfGridAndCustomBox)
{
    // Margin 2, a caption of 80 x 13 pixels.
    const ColorGridLayout layout = LayoutColorGrid(2, QSize(80, 13));
    EXPECT_EQ(layout.box, 18);
    EXPECT_EQ(layout.CellRect(0), QRect(2, 2, 18, 18));
    EXPECT_EQ(layout.CellRect(13), QRect(13 * 18 + 2, 2, 18, 18));
    EXPECT_EQ(layout.CellRect(112), QRect(2, 8 * 18 + 2, 18, 18));
    const int gridHeight = 10 * 18 + 4;
    const int textHeight = 13 + 8 + 2;
    EXPECT_EQ(layout.window, QSize(14 * 18 + 4, gridHeight + 6 + textHeight));
    EXPECT_EQ(layout.customBox, QRect(2, gridHeight, 14 * 18, 2 + textHeight));

    // A caption wider than the grid widens the window and the box.
    const ColorGridLayout wide = LayoutColorGrid(2, QSize(400, 13));
    EXPECT_EQ(wide.window.width(), 404);
    EXPECT_EQ(wide.customBox.width(), 400);

    // Margins that leave less than a 5-pixel swatch make the cells larger.
    EXPECT_EQ(LayoutColorGrid(5, QSize()).box, 18);
    EXPECT_EQ(LayoutColorGrid(6, QSize()).box, 19);
}

TEST(ColorGrid, HitTest)
{
    const ColorGridLayout layout = LayoutColorGrid(2, QSize(80, 13));
    struct Case {
        QPoint point;
        int item;
    };
    const Case cases[] = {
        {{2 + 2, 2 + 2}, 0},
        {{0, 0}, 0},                                // the top-left margin counts as cell 0
        {{2 + 18, 2}, 1},
        {{2 + 13 * 18 + 17, 2 + 5}, 13},
        {{2 + 14 * 18, 10}, kNoItem},               // the right margin
        {{5, 2 + 8 * 18 + 3}, 112},
        // The custom box is met a margin lower than it is drawn.
        {{5, layout.customBox.top()}, kNoItem},
        {{5, layout.customBox.top() + 2}, kCustomBox},
        {{5, layout.customBox.bottom() + 2}, kCustomBox},
        {{-30, 5}, kNoItem},
        {{5, layout.window.height() + 40}, kNoItem},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout.HitTest(c.point), c.item) << c.point.x() << "," << c.point.y();
}

TEST(ColorGrid, KeyboardRing)
{
    struct Case {
        int from;
        GridKey key;
        int to;
    };
    const Case cases[] = {
        {kNoItem, GridKey::Right, kCustomBox},
        {kNoItem, GridKey::Up, kCustomBox},
        {kNoItem, GridKey::Left, kCustomBox},
        {kNoItem, GridKey::Down, kCustomBox},
        {0, GridKey::Right, 1},
        {13, GridKey::Right, 14}, // the end of a row goes on to the next row
        {139, GridKey::Right, kCustomBox},
        {kCustomBox, GridKey::Right, 0},
        {14, GridKey::Left, 13},
        {0, GridKey::Left, kCustomBox},
        {kCustomBox, GridKey::Left, 139},
        {5, GridKey::Down, 19},
        {125, GridKey::Down, 139},
        {130, GridKey::Down, kCustomBox}, // the bottom row
        {kCustomBox, GridKey::Down, 0},
        {19, GridKey::Up, 5},
        {0, GridKey::Up, kCustomBox},
        {13, GridKey::Up, kCustomBox},
        {kCustomBox, GridKey::Up, 139},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveHotItem(c.from, c.key), c.to) << c.from << " key " << static_cast<int>(c.key);
}

TEST(ColorGrid, FitOnScreen)
{
    const QRect screen(0, 0, 800, 600);
    struct Case {
        const char* what;
        QRect popup;
        QRect placed;
    };
    const Case cases[] = {
        {"fits", {100, 100, 260, 220}, {100, 100, 260, 220}},
        {"past the right edge", {700, 100, 260, 220}, {540, 100, 260, 220}},
        {"past the bottom: above the 21-pixel button", {100, 500, 260, 220}, {100, 500 - 220 - 21, 260, 220}},
        {"both", {700, 500, 260, 220}, {540, 259, 260, 220}},
        {"wider than the screen starts at its left", {100, 100, 900, 220}, {0, 100, 900, 220}},
        {"ending exactly at the edges", {540, 380, 260, 220}, {540, 380, 260, 220}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitOnScreen(c.popup, screen, 21), c.placed) << c.what;

    // A second screen to the right of the first: its own edges count.
    EXPECT_EQ(FitOnScreen(QRect(1500, 100, 260, 220), QRect(800, 0, 800, 600), 21), QRect(1340, 100, 260, 220));
    EXPECT_EQ(FitOnScreen(QRect(700, 100, 260, 220), QRect(800, 0, 800, 600), 21), QRect(800, 100, 260, 220));
}

TEST(ColorGrid, KeepClearOfTheContrastFigure)
{
    const QRect screen(0, 0, 800, 600);
    // A 90 x 21 button at (100, 100); the figure beside the button below it.
    const QRect owner(100, 100, 90, 21);
    const QRect figure(200, 121, 50, 21);
    struct Case {
        const char* what;
        QRect popup;
        QRect keep;
        QRect placed;
    };
    const Case cases[] = {
        {"under the button it covers the figure: moved below it", {100, 121, 260, 220}, figure, {100, 142, 260, 220}},
        {"clear already", {100, 121, 90, 220}, figure, {100, 121, 90, 220}},
        {"nothing to keep", {100, 121, 260, 220}, QRect(), {100, 121, 260, 220}},
        {"no room either way: stays", {100, 121, 260, 590}, figure, {100, 121, 260, 590}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepClearOf(c.popup, c.keep, screen, owner), c.placed) << c.what;

    // No room below the figure: above the button, inside a screen that
    // starts lower.
    const QRect lower(0, 200, 800, 600);
    const QRect button(100, 500, 90, 21);
    const QRect popup(100, 521, 260, 260);
    EXPECT_EQ(KeepClearOf(popup, QRect(200, 521, 50, 21), lower, button), QRect(100, 240, 260, 260));
}
