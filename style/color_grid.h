// The geometry and navigation of the colour popup, without a window: the
// grid of 14 x 10 cells with a margin around it, the "More Colors..." box
// below, which item a point or an arrow key leads to, and where the popup
// goes on the screen. Coordinates are the popup's client pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// An item of the popup: a cell index 0 to 139, the custom box, or none.
constexpr int kNoItem = -1;
constexpr int kCustomBox = -2;

constexpr int kGridColumns = 14;
constexpr int kGridRows = 10;
constexpr int kGridCells = kGridColumns * kGridRows;

enum class GridKey { Left, Right, Up, Down };

struct ColorGridLayout {
    int margin = 0;     // around the grid and the custom box
    int box = 0;        // side of one cell
    QSize window;       // the popup's size
    QRect customBox;    // the "More Colors..." box

    QRect CellRect(int cell) const;
    QRect ItemRect(int item) const; // a cell or the custom box; empty for none
    // The item that the pointer at `point` points at, or kNoItem where it
    // points at nothing (the hot item then stays as it is). The margins
    // left of and above the grid count as its first column and row.
    int HitTest(QPoint point) const;
};

// Cells are 18 pixels, or larger when the margin would leave a swatch of
// less than 5 pixels. `customText` is the size of the custom box's caption.
ColorGridLayout LayoutColorGrid(int margin, QSize customText);

// The item an arrow key moves the hot item to. The cells form a ring in
// reading order with the custom box between the last cell and the first;
// with no hot item every arrow leads to the custom box.
int MoveHotItem(int hot, GridKey key);

// Keeps the popup inside `screen`: pulled left where it passes the right
// edge, then right where it passes the left edge, and put above its button
// (of height `ownerHeight`) where it passes the bottom.
QRect FitOnScreen(QRect popup, const QRect& screen, int ownerHeight);

// Moves a popup placed by FitOnScreen off `keep`, a rectangle it must leave
// visible (the contrast figure its colour changes): first down to just
// below `keep`, then up to just above the button `owner`, each only where
// the popup stays inside `screen` and clear of `keep`. A popup that is clear
// of `keep` already, or that fits nowhere else, stays where it is.
QRect KeepClearOf(const QRect& popup, const QRect& keep, const QRect& screen, const QRect& owner);
