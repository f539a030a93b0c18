// The commands that open no window run wherever the program is started:
// when the display that DISPLAY or WAYLAND_DISPLAY names cannot be opened,
// Qt falls back to its offscreen platform, silently.
#pragma once

namespace halyard::host {

// Call before anything starts the Qt application. A platform named in
// QT_QPA_PLATFORM is kept as it is.
void PrepareWindowlessPlatform();

} // namespace halyard::host
