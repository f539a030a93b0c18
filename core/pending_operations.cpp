// The property sheet arrives with the menu editor; until then the host's
// properties command does nothing, so that the slot can be called on any
// object.
#include "core/sitora_extension.h"

void CSitoraExtension::Properties(HWND) {}
