#include "host/windowless_platform.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace halyard::host {

namespace {

QtMessageHandler g_previous = nullptr;

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0;
}

// A display that does not answer is no fault of a command that shows no
// window: the platform plugin's complaints about it are dropped.
void QuietPlatformWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && context.category != nullptr && std::strncmp(context.category, "qt.qpa.", 7) == 0)
        return;
    if (g_previous != nullptr) {
        g_previous(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void PrepareWindowlessPlatform()
{
    if (IsSet("QT_QPA_PLATFORM"))
        return;
    // With no display at all the application starts offscreen anyway.
    if (IsSet("DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "xcb;offscreen", 1);
    else if (IsSet("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "wayland;offscreen", 1);
    else
        return;
    g_previous = qInstallMessageHandler(QuietPlatformWarnings);
}

} // namespace halyard::host
