// CString and QString hold the same UTF-16 code units; these copy them
// across.
#pragma once

#include "platform/cstring.h"

#include <QString>

namespace halyard::platform {

inline QString ToQString(const CString& text)
{
    return QString::fromUtf16(text.GetString(), text.GetLength());
}

inline CString FromQString(const QString& text)
{
    return CString(reinterpret_cast<const WCHAR*>(text.utf16()), static_cast<int>(text.size()));
}

} // namespace halyard::platform
