/*
 * Turns rows of 24-bit or 32-bit pixels into a QImage kept inside a BitmapObject, and gives
 * callers detached copies of that image. The object belongs to the caller until DeleteObject.
 */
#include "platform/qt/bitmap.h"

#include "platform/qt/gdi_objects.h"

namespace {

// Larger bitmaps are refused rather than allocated.
constexpr int kLargestSide = 1 << 14;

} // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide || planes != 1 ||
        (bitsPerPixel != 24 && bitsPerPixel != 32))
        return nullptr;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    // With null bits the bitmap stays black.
    if (bits != nullptr) {
        const int pixelBytes = static_cast<int>(bitsPerPixel) / 8;
        // Rows are padded to whole 16-bit words: 3 pixels of 24 bits are 72 bits, which round up
        // to 5 words, or 10 bytes.
        const int rowBytes = (width * static_cast<int>(bitsPerPixel) + 15) / 16 * 2;
        const auto* rows = static_cast<const BYTE*>(bits);
        for (int y = 0; y < height; ++y) {
            const BYTE* pixel = rows + static_cast<size_t>(y) * rowBytes;
            // Bytes come as blue, green, red; a fourth byte is skipped.
            for (int x = 0; x < width; ++x, pixel += pixelBytes)
                image.setPixel(x, y, qRgb(pixel[2], pixel[1], pixel[0]));
        }
    }
    return new halyard::platform::BitmapObject(std::move(image), static_cast<int>(bitsPerPixel));
}

namespace halyard::platform {

QImage QImageFromBitmap(HBITMAP bitmap)
{
    if (bitmap == nullptr || bitmap->m_kind != HGDIOBJ__::Kind::bitmap)
        return QImage();
    return static_cast<const BitmapObject*>(bitmap)->m_image.copy();
}

} // namespace halyard::platform
