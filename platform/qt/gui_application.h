// The module draws and measures through Qt inside hosts that may have no Qt
// application of their own.
#pragma once

namespace halyard::platform {

// Creates a Qt widgets application the first time fonts or painting are
// needed, on the offscreen platform when there is no display, named
// "Halyard"/"halyard" for its per-user store. A host that made its own
// application keeps it, with the names the host gave it. Either way, the
// icon font's face "FontAwesome" is then registered with the application,
// once.
void EnsureGuiApplication();

} // namespace halyard::platform
