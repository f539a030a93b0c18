// The module draws and measures through Qt inside hosts that may have no Qt
// application of their own.
#pragma once

namespace halyard::platform {

// Creates the Qt GUI application the first time fonts or painting are
// needed, on the offscreen platform when there is no display. A host that
// made its own application keeps it.
void EnsureGuiApplication();

} // namespace halyard::platform
