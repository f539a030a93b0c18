/*
 * Computes a control's new rectangle edge by edge, giving an edge that follows the dialog its
 * recorded place plus the growth.
 */
#include "editor/anchor_layout.h"

namespace halyard::editor {

RECT AnchoredRect(DWORD flags, const RECT& recorded, const RECT& current, int dx, int dy)
{
    RECT rect = current;
    if ((flags & (kAnchorRight | kAnchorMoveX)) != 0) {
        // With dx = 30, a control from 10 to 50 goes to 40 to 80 when it moves, and to 10 to 80
        // when only its right edge follows.
        rect.right = recorded.right + dx;
        if ((flags & kAnchorMoveX) != 0)
            rect.left = recorded.left + dx;
    }
    if ((flags & (kAnchorBottom | kAnchorMoveY)) != 0) {
        rect.bottom = recorded.bottom + dy;
        if ((flags & kAnchorMoveY) != 0)
            rect.top = recorded.top + dy;
    }
    return rect;
}

} // namespace halyard::editor
