// Bitmap objects as Qt images, for a host that shows or saves them.
#pragma once

#include "platform/gdi.h"

#include <QImage>

namespace halyard::platform {

// A copy of the bitmap's pixels; a null image when the handle is not a
// bitmap.
QImage QImageFromBitmap(HBITMAP bitmap);

} // namespace halyard::platform
