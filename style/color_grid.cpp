/*
 * Turns the popup's margin and caption size into rectangles, and points, arrow keys and screen
 * edges into items and positions, by plain arithmetic with no state of its own. LayoutColorGrid
 * must run first, since CellRect and HitTest multiply with and divide by the box it stores.
 * Placement takes two steps: FitOnScreen, then KeepClearOf on its result.
 */
#include "style/color_grid.h"

#include <algorithm>

namespace {

constexpr int kBoxSize = 18;
constexpr int kSmallestSwatch = 5;

} // namespace

QRect ColorGridLayout::CellRect(int cell) const
{
    return QRect((cell % kGridColumns) * box + margin, (cell / kGridColumns) * box + margin, box, box);
}

QRect ColorGridLayout::ItemRect(int item) const
{
    if (item == kCustomBox)
        return customBox;
    if (item >= 0 && item < kGridCells)
        return CellRect(item);
    return QRect();
}

int ColorGridLayout::HitTest(QPoint point) const
{
    // The point is taken one margin up and left of where it is, for the
    // custom box as well as for the cells.
    const QPoint p = point - QPoint(margin, margin);
    if (customBox.contains(p))
        return kCustomBox;
    // Division truncating toward zero: a point in the top or left margin
    // lands in row or column 0.
    const int column = p.x() / box;
    const int row = p.y() / box;
    if (column < 0 || row < 0 || column >= kGridColumns || row >= kGridRows)
        return kNoItem;
    return row * kGridColumns + column;
}

ColorGridLayout LayoutColorGrid(int margin, QSize customText)
{
    ColorGridLayout layout;
    layout.margin = margin;
    // The swatch is the cell less the margin and one more pixel on each side. With margin 5 that
    // leaves 18 - 12 = 6, so the cell stays 18; margin 6 would leave 4, so the cell grows to 12 +
    // 2 + 5 = 19.
    layout.box = kBoxSize - 2 * margin - 2 < kSmallestSwatch ? 2 * margin + 2 + kSmallestSwatch : kBoxSize;

    const int textWidth = customText.width() + 2 * margin;
    const int textHeight = customText.height() + 4 * margin + 2;
    const int gridHeight = kGridRows * layout.box + 2 * margin;
    const int width = std::max(kGridColumns * layout.box + 2 * margin, textWidth);

    layout.customBox = QRect(QPoint(margin, gridHeight), QPoint(width - margin - 1, gridHeight + margin + textHeight - 1));
    layout.window = QSize(width, gridHeight + 3 * margin + textHeight);
    return layout;
}

int MoveHotItem(int hot, GridKey key)
{
    const int last = kGridCells - 1;
    if (hot == kNoItem)
        return kCustomBox;
    switch (key) {
    case GridKey::Right:
        return hot == kCustomBox ? 0 : hot == last ? kCustomBox : hot + 1;
    case GridKey::Left:
        return hot == kCustomBox ? last : hot == 0 ? kCustomBox : hot - 1;
    case GridKey::Down:
        // From cell 125 this gives 139, the last cell; from 126 it would give 140, so the custom
        // box follows.
        return hot == kCustomBox ? 0 : hot + kGridColumns > last ? kCustomBox : hot + kGridColumns;
    case GridKey::Up:
        return hot == kCustomBox ? last : hot - kGridColumns < 0 ? kCustomBox : hot - kGridColumns;
    }
    return hot;
}

QRect FitOnScreen(QRect popup, const QRect& screen, int ownerHeight)
{
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    if (popup.x() + popup.width() > screenRight)
        popup.moveLeft(screenRight - popup.width());
    if (popup.x() < screen.x())
        popup.moveLeft(screen.x());
    // The popup starts at the button's bottom edge, so going up by both heights puts its lower
    // edge on the button's top: from y 1000, with heights 205 and 24, to 771, ending at 976.
    if (popup.y() + popup.height() > screenBottom)
        popup.translate(0, -(popup.height() + ownerHeight));
    return popup;
}

QRect KeepClearOf(const QRect& popup, const QRect& keep, const QRect& screen, const QRect& owner)
{
    if (keep.isEmpty() || !popup.intersects(keep))
        return popup;
    QRect below = popup;
    below.moveTop(keep.bottom() + 1);
    QRect above = popup;
    above.moveBottom(owner.top() - 1);
    for (const QRect& place : {below, above}) {
        if (screen.contains(place) && !place.intersects(keep))
            return place;
    }
    return popup;
}
