// The size a window opens at on a screen: its own size where the screen has
// room, else the room the screen has, but never below what the window
// needs at the least.
#pragma once

#include <QRect>
#include <QSize>

namespace halyard::editor {

// What the desktop adds around a window (title bar and borders) before it
// is shown, when the real frame is not known yet.
inline constexpr QSize kFrameAllowance{16, 48};

QSize FitToScreen(QSize natural, QSize minimum, const QRect& available, QSize frame = kFrameAllowance);

} // namespace halyard::editor
