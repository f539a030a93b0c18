// Some styles (Fusion among them) open a drop-down list as tall as all its
// entries, over the whole screen, and ignore the list's maxVisibleItems.
// LimitDropDownHeight makes the list drop down below the box at the height
// of maxVisibleItems entries, scrolling the rest, in every style.
#pragma once

class QComboBox;

void LimitDropDownHeight(QComboBox* combo);
