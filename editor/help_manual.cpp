/*
 * Finds the file this code was loaded from, derives the manual's path from it and hands that to
 * the desktop.
 */
#include "editor/help_manual.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <dlfcn.h>

#include <algorithm>

QString ManualPathFor(const QString& modulePath)
{
    const qsizetype nameStart =
        std::max(modulePath.lastIndexOf(QLatin1Char('/')), modulePath.lastIndexOf(QLatin1Char('\\'))) + 1;
    // This dot may lie in a folder's name: "/opt/v1.2/halyard" gives nameStart 10 and dot 7, so
    // ".pdf" is appended.
    const qsizetype dot = modulePath.lastIndexOf(QLatin1Char('.'));
    // A dot that opens the name (".srx") belongs to the name.
    if (dot > nameStart)
        return modulePath.left(dot) + QStringLiteral(".pdf");
    return modulePath + QStringLiteral(".pdf");
}

QString ModuleFilePath()
{
    Dl_info info{};
    // The function's own address identifies the loaded file that contains it.
    if (::dladdr(reinterpret_cast<const void*>(&ModuleFilePath), &info) == 0 || info.dli_fname == nullptr)
        return QString();
    return QDir::cleanPath(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath());
}

void OpenHelpManual()
{
    const QString module = ModuleFilePath();
    if (module.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(ManualPathFor(module)));
}
