// Not built yet: answers empty text or does nothing.
#include "core/sitora_extension.h"

CString CSitoraExtension::GetHtml(const WCHAR*) { return CString(); }
