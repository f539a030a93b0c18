/*
 * Finds the manual by the path of the loaded module and hands it to the desktop, with a message
 * box when that fails. If the module's own path cannot be found, nothing happens.
 */
#include "editor/help_manual.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include <dlfcn.h>

#include <algorithm>

QString ManualPathFor(const QString& modulePath)
{
    // With no separator both searches give -1, and the name starts at 0. In "/opt/a.b/mod" the
    // last dot is at 6 and the name starts at 9, so the result is "/opt/a.b/mod.pdf".
    const qsizetype nameStart =
        std::max(modulePath.lastIndexOf(QLatin1Char('/')), modulePath.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = modulePath.lastIndexOf(QLatin1Char('.'));
    // A dot that opens the name (".srx") belongs to the name.
    if (dot > nameStart)
        return modulePath.left(dot) + QStringLiteral(".pdf");
    return modulePath + QStringLiteral(".pdf");
}

QString ModuleFilePath()
{
    // dladdr names the loaded file that contains the given address, so a function of this module
    // is passed. A relative name is then completed from the current directory.
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&ModuleFilePath), &info) == 0 || info.dli_fname == nullptr)
        return QString();
    return QDir::cleanPath(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath());
}

namespace {

void ReportManualProblem(QWidget* parent, const QString& text)
{
    QMessageBox message(QMessageBox::Warning, QStringLiteral("Halyard"), text, QMessageBox::Ok, parent);
    message.setObjectName(QStringLiteral("manualProblem"));
    message.exec();
}

} // namespace

void OpenHelpManual(QWidget* parent)
{
    const QString module = ModuleFilePath();
    if (module.isEmpty())
        return;
    const QString manual = ManualPathFor(module);
    if (!QFileInfo(manual).isFile()) {
        ReportManualProblem(parent, QStringLiteral("The manual cannot be opened: the file %1 is missing.")
                                        .arg(QDir::toNativeSeparators(manual)));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        ReportManualProblem(parent, QStringLiteral("No program could open the manual %1.")
                                        .arg(QDir::toNativeSeparators(manual)));
}
