#include "host/png_output.h"

#include <QFile>
#include <QString>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace halyard::host {

void WritePng(const QImage& image, const std::string& path)
{
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    QFile file(QString::fromStdString(temporary));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(path + ": cannot be written: " + file.errorString().toStdString());
    const bool saved = image.save(&file, "PNG") && file.flush();
    file.close();
    if (!saved || file.error() != QFileDevice::NoError) {
        std::remove(temporary.c_str());
        throw std::runtime_error(path + ": cannot be written: " + file.errorString().toStdString());
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(temporary.c_str());
        throw std::runtime_error(path + ": cannot be written: " + std::strerror(error));
    }
}

} // namespace halyard::host
