#include "platform/qt/gui_application.h"

#include <QFile>
#include <QFontDatabase>
#include <QApplication>
#include <QVariant>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where Debian's fonts-font-awesome puts the icon font (version 4.7).
const char* const kIconFontFiles[] = {
    "/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf",
    "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
};

// Marks the application once the icon font is registered; a property of
// the application rather than a static, because the host and the module
// may each carry their own copy of this code.
const char kIconFontProperty[] = "halyardIconFontRegistered";

void CreateGuiApplication()
{
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!hasDisplay && std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        // The private folder Qt would fall back to, made here so that a host
        // started outside a desktop login gets no warning about it.
        const std::string runtime = "/tmp/runtime-" + std::to_string(::getuid());
        ::mkdir(runtime.c_str(), 0700);
        struct stat info {};
        if (::stat(runtime.c_str(), &info) == 0 && info.st_uid == ::getuid() && (info.st_mode & 0077) == 0)
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
    }
    // A widgets application, so that the property sheet can open in a host
    // that has no Qt of its own. It lives as long as the process: the host
    // may still hold fonts and images made through it when the module is
    // unloaded.
    static int argc = 1;
    static char name[] = "halyard";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // Names for the module's per-user store (the URL history, the page
    // picker's last folder), which opens only under both names: the
    // user's configuration folder, under the module's name. A host's own
    // application keeps whatever names the host gave it.
    QCoreApplication::setOrganizationName(QStringLiteral("Halyard"));
    QCoreApplication::setApplicationName(QStringLiteral("halyard"));
}

// Makes the "FontAwesome" face available to the module's own drawing. A
// machine without the font file draws without icons.
void RegisterIconFont()
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr || application->property(kIconFontProperty).toBool())
        return;
    application->setProperty(kIconFontProperty, true);
    for (const char* file : kIconFontFiles) {
        if (QFile::exists(QString::fromLatin1(file)) && QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0)
            return;
    }
}

} // namespace

namespace halyard::platform {

void EnsureGuiApplication()
{
    static bool s_bReady = false;
    if (s_bReady && QCoreApplication::instance() != nullptr)
        return;
    if (QCoreApplication::instance() == nullptr)
        CreateGuiApplication();
    RegisterIconFont();
    s_bReady = true;
}

} // namespace halyard::platform
