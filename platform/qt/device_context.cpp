/*
 * Makes and frees contexts over a caller's paint device; the CDC that FromHandle returns is a
 * member of the context and dies with it.
 */
#include "platform/qt/device_context.h"

#include "platform/qt/gdi_objects.h"
#include "platform/qt/gui_application.h"

#include <QPaintDevice>

namespace halyard::platform {

HDC CreateDeviceContext(QPaintDevice* device, int dpiY)
{
    if (device == nullptr)
        return nullptr;
    EnsureGuiApplication();
    auto* dc = new HDC__(device, QSize(device->width(), device->height()), dpiY > 0 ? dpiY : 96);
    // Text drawing dereferences m_hFont without a check, so it must be set.
    dc->m_hFont = GetStockObject(DEFAULT_GUI_FONT);
    return dc;
}

void DeleteDeviceContext(HDC dc)
{
    delete dc;
}

} // namespace halyard::platform

CDC* CDC::FromHandle(HDC dc)
{
    return dc != nullptr ? &dc->m_wrapper : nullptr;
}
