#include "platform/qt/gui_application.h"

#include <QGuiApplication>

#include <cstdlib>

namespace halyard::platform {

void EnsureGuiApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!hasDisplay && std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The application lives as long as the process: the host may still hold
    // fonts and images made through it when the module is unloaded.
    static int argc = 1;
    static char name[] = "halyard";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

} // namespace halyard::platform
