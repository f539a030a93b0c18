// Texts cross between the module's UTF-16 strings and Qt's here, at the
// edge of every dialog.
#pragma once

#include "platform/cstring.h"

#include <QString>

#include <string_view>

namespace halyard::editor {

inline QString ToQString(const CString& text)
{
    return QString::fromUtf16(text.GetString(), text.GetLength());
}

inline CString ToCString(const QString& text)
{
    return CString(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
}

} // namespace halyard::editor
