/*
 * Encodes the whole picture in memory before touching the target path, so a failed encoding leaves
 * the file there alone. An encoding failure and a FileError both reach the caller as
 * std::runtime_error.
 */
#include "host/png_output.h"

#include "host/file_access.h"

#include <QBuffer>
#include <QByteArray>

#include <stdexcept>
#include <string_view>

namespace halyard::host {

void WritePng(const QImage& image, const std::string& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        throw std::runtime_error(path + ": cannot be written: the image cannot be encoded as PNG");
    try {
        WriteFileAt(path, std::string_view(png.constData(), static_cast<size_t>(png.size())));
    } catch (const FileError& error) {
        throw std::runtime_error(path + ": cannot be written: " + error.Reason());
    }
}

} // namespace halyard::host
