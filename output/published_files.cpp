// Not built yet: answers empty text or does nothing.
#include "core/sitora_extension.h"

int CSitoraExtension::CopyFiles(const WCHAR*, const WCHAR*) { return 1; }
void CSitoraExtension::IncludeResource(CStringArray&) {}
void CSitoraExtension::IncludeFonts(CStringArray&) {}
CString CSitoraExtension::GetPublishSubFolder(const WCHAR*) { return CString(); }
CString CSitoraExtension::PrepareImagesFolder(const WCHAR*, const WCHAR*) { return CString(); }
