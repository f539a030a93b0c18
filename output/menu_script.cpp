// Not built yet: answers empty text or does nothing.
#include "core/sitora_extension.h"

CString CSitoraExtension::GetHeaderHtml() { return CString(); }
CString CSitoraExtension::GetDocumentReadyScript() { return CString(); }
