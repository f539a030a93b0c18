// The arithmetic of anchored controls, without any window: where a control
// goes when the dialog's client area has grown by (dx, dy) since its
// anchors were taken. Every layout starts from the rectangles recorded then,
// so that resizing back and forth never drifts.
#pragma once

#include "platform/win_types.h"

namespace halyard::editor {

enum AnchorFlags : DWORD {
    kAnchorRight = 0x1,    // the right edge follows the change of width
    kAnchorBottom = 0x2,   // the bottom edge follows the change of height
    kAnchorMoveX = 0x4,    // both side edges follow it: the control moves
    kAnchorMoveY = 0x8,    // both top and bottom follow it
    kAnchorRepaint = 0x10, // repainted after each move
    kAnchorLayoutBits = 0x1F,
};

// One (control id, flags) pair of a dialog's anchor map; a map ends with
// the pair (-1, 0).
struct AnchorPair {
    int nId;
    DWORD dwFlags;
};

// The control's rectangle for a client area (dx, dy) larger than when
// recorded was taken: edges the flags do not move keep their place in
// current.
RECT AnchoredRect(DWORD flags, const RECT& recorded, const RECT& current, int dx, int dy);

} // namespace halyard::editor
