// Not built yet: answers empty text or does nothing.
#include "core/sitora_extension.h"

int CSitoraExtension::GetURLCount() { return 0; }
CString CSitoraExtension::GetURL(int) { return CString(); }
void CSitoraExtension::SetURL(int, const WCHAR*) {}
CString CSitoraExtension::GetRealURL(const WCHAR* url) { return CString(url); }
