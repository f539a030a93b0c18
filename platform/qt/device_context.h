// Drawing contexts over Qt surfaces: how a host that paints with Qt hands
// the module an HDC to draw into.
#pragma once

#include "platform/gdi.h"

class QPaintDevice;

namespace halyard::platform {

// A context that paints on the device (a QImage, a widget, ...) and reports
// dpiY dots per inch as LOGPIXELSX and LOGPIXELSY (96 when not positive).
// It starts as GDI's contexts do: the stock GUI font, black text, white
// background, OPAQUE mode, no clip region. The device must outlive it and
// must have no painter active while the context paints. Null for a null
// device.
HDC CreateDeviceContext(QPaintDevice* device, int dpiY);

// Frees a context made by CreateDeviceContext; the objects selected into
// it stay the caller's.
void DeleteDeviceContext(HDC dc);

} // namespace halyard::platform
