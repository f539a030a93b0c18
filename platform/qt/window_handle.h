// At the host boundary a window handle is the QWidget* of that window, or
// null for none.
#pragma once

#include "platform/win_types.h"

class QWidget;

namespace halyard::platform {

inline QWidget* WidgetFromHandle(HWND window)
{
    return reinterpret_cast<QWidget*>(window);
}

inline HWND HandleFromWidget(QWidget* widget)
{
    return reinterpret_cast<HWND>(widget);
}

} // namespace halyard::platform
