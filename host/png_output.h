// Writing pictures the host made (previews, the toolbox bitmap) as PNG files.
#pragma once

#include <QImage>

#include <string>

namespace halyard::host {

// Writes the image as a file that replaces whatever is at path (see
// file_access.h), so a failed write leaves any earlier file as it was.
// Throws std::runtime_error naming the path and the reason.
void WritePng(const QImage& image, const std::string& path);

} // namespace halyard::host
