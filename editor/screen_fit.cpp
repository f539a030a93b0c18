/*
 * Fits a window's natural size to the screen; the minimum is applied last and wins.
 */
#include "editor/screen_fit.h"

namespace halyard::editor {

QSize FitToScreen(QSize natural, QSize minimum, const QRect& available, QSize frame)
{
    const QSize room = (available.size() - frame).expandedTo(QSize(0, 0));
    return natural.boundedTo(room).expandedTo(minimum);
}

} // namespace halyard::editor
