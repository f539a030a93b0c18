// Operations of the host's table whose behaviour is not built yet: each
// answers empty text, nothing, or what the host takes as "no work", so that
// every slot can be called on any object.
#include "core/sitora_extension.h"

void CSitoraExtension::Properties(HWND) {}
