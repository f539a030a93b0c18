// The host's usual 8-bit code page, Windows-1252, for texts stored without
// the UTF-16 mark.
#pragma once

#include "platform/win_types.h"

// The UTF-16 code unit of one Windows-1252 byte. The five bytes that the code
// page leaves undefined map to the C1 control of the same value, as the
// system's own conversion does.
WCHAR Windows1252ToUtf16(BYTE byte);
