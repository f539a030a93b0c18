#include "platform/qt/gui_application.h"

#include <QGuiApplication>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace halyard::platform {

void EnsureGuiApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!hasDisplay && std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        // The private folder Qt would fall back to, made here so that a host
        // without a login session gets no warning about it.
        const std::string runtime = "/tmp/runtime-" + std::to_string(::getuid());
        ::mkdir(runtime.c_str(), 0700);
        struct stat info {};
        if (::stat(runtime.c_str(), &info) == 0 && info.st_uid == ::getuid() && (info.st_mode & 0077) == 0)
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
    }
    // The application lives as long as the process: the host may still hold
    // fonts and images made through it when the module is unloaded.
    static int argc = 1;
    static char name[] = "halyard";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

} // namespace halyard::platform
