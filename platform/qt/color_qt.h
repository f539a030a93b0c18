// COLORREF and QColor hold the same red, green and blue; these copy them
// across. A COLORREF's top byte is not a colour.
#pragma once

#include "platform/win_types.h"

#include <QColor>

namespace halyard::platform {

inline QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

inline COLORREF ToColorRef(const QColor& colour)
{
    return RGB(static_cast<BYTE>(colour.red()), static_cast<BYTE>(colour.green()), static_cast<BYTE>(colour.blue()));
}

} // namespace halyard::platform
