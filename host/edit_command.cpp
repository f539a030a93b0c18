// `halyard edit`: opens the property sheet on a menu stored in a project
// file, as the host does when the user asks for the object's properties,
// over the program's own main window, and stores the record again only
// when the sheet changed it.
#include "host/commands.h"

#include "core/record_bytes.h"
#include "host/command_support.h"
#include "host/extension_module.h"
#include "host/file_access.h"
#include "host/project_file.h"
#include "host/sheet_store.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/window_handle.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace halyard::host {

namespace {

const char kEditUsage[] =
    "usage: halyard edit FILE [--site SITE]\n"
    "  Opens the menu in FILE in its property sheet, over a main window of\n"
    "  this program, as the host does. With --site, the site-structure text\n"
    "  in SITE (UTF-8) is handed over first, so that the link dialog offers\n"
    "  the site's pages and bookmarks. On OK, when the record has changed,\n"
    "  FILE is written again (to a temporary name, then renamed over it);\n"
    "  otherwise FILE is left as it was. When it cannot be written, the sheet\n"
    "  stays open and offers Retry, Save As and Cancel. A FILE that you may\n"
    "  not write opens read-only. While the sheet is open, other halyard\n"
    "  commands that change FILE wait; those that only read it do not.\n"
    "  Needs a display (DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM).\n";

bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != 0)
            return true;
    }
    return false;
}

// While the application starts, Qt's own messages are held back: a display
// that cannot be reached ends the program with one line of ours.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg)
        return;
    const std::string first = message.section(QLatin1Char('\n'), 0, 0).toStdString();
    std::fprintf(stderr, "halyard: cannot open a window: %s\n", first.c_str());
    std::fflush(stderr);
    ::_exit(kExitFailed);
}

// The program's own widgets application, which the module then finds.
void StartApplication()
{
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    platform::EnsureGuiApplication();
    qInstallMessageHandler(previous);
    // The per-user settings of the URL history and the page picker.
    QCoreApplication::setOrganizationName(QStringLiteral("Halyard"));
    QCoreApplication::setApplicationName(QStringLiteral("halyard"));
}

// The site text as the host sends it: the file's UTF-8 without a byte order
// mark, read as every whole input is (a regular file of bounded size).
bool ReadSiteText(const std::string& path, CString& text, std::string& problem)
{
    std::string bytes;
    if (!ReadWholeFile(path, kLargestWholeFile, bytes, problem))
        return false;
    std::string_view utf8 = bytes;
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
        utf8.remove_prefix(3);
    text = CString::FromUtf8(utf8);
    return true;
}

// The wait for a file that another sheet holds: said on the terminal and,
// in the main window, shown until the file is free. Closing the window
// gives the edit up.
LockWait WaitInWindow(QMainWindow& window, QLabel& label, const std::string& path)
{
    return [&window, &label, path, told = false](std::chrono::milliseconds waited) mutable {
        if (!told && waited >= kWaitBeforeTelling) {
            told = true;
            const std::string message = WaitingMessage(path);
            std::cerr << "halyard: " << message << std::endl;
            label.setText(QString::fromStdString(message));
            window.show();
        } else if (told && !window.isVisible()) {
            throw ProjectError(path + ": the edit was given up while waiting for the file");
        }
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
    };
}

} // namespace

int RunEdit(const Arguments& args)
{
    ParsedArguments parsed;
    if (const int done = PrepareCommand(args, {{"--site", true}}, 1, 1, kEditUsage, parsed); done >= 0)
        return done;
    const std::string& path = parsed.operands[0];
    if (!HasDisplay()) {
        ReportError("edit needs a display to open the property sheet on; none is set (DISPLAY)");
        return kExitFailed;
    }
    CString site;
    if (const auto sitePath = parsed.Value("--site")) {
        std::string problem;
        if (!ReadSiteText(*sitePath, site, problem)) {
            ReportError(*sitePath + ": cannot read the site structure: " + problem);
            return kExitFailed;
        }
    }

    StartApplication();
    const ExtensionModule module = ExtensionModule::Load();
    const auto object = module.CreateObject();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("halyard edit: ") + QFileInfo(QString::fromStdString(path)).fileName());
    auto* label = new QLabel(&window);
    label->setMargin(16);
    window.setCentralWidget(label);
    window.resize(480, 120);
    // The sheet takes the focus when it opens over the window.
    window.setAttribute(Qt::WA_ShowWithoutActivating);

    // The file stays locked while the sheet is open, so that a url or copy
    // of it meanwhile waits and then lands after this edit, not under it.
    ProjectEdit project(path, WaitInWindow(window, *label, path));
    const LoadResult loaded = project.Load(*object);
    if (loaded.trailingBytes > 0) {
        // Storing writes the record alone; those bytes would be lost.
        ReportError(path + ": " + std::to_string(loaded.trailingBytes) +
                    " bytes after the menu record; edit writes the record alone and so leaves this file as it is");
        return kExitFailed;
    }
    if (parsed.Has("--site"))
        object->SetSiteStructure(site.GetString());

    label->setText(QStringLiteral("Editing %1").arg(QString::fromStdString(path)));
    window.show();
    // OK stores through the store offered on the window, so that a failed
    // write keeps the sheet open.
    auto* store = new SheetStore(&window, *object, project, path, RecordBytes(*object));
    object->Properties(platform::HandleFromWidget(&window));
    if (!store->Written().empty()) {
        std::cout << "wrote " << store->Written() << "\n";
        return kExitOk;
    }
    if (!store->LastFailure().empty()) {
        ReportError(path + ": the changes were not saved: " + store->LastFailure());
        return kExitFailed;
    }
    std::cout << path << " is unchanged\n";
    return kExitOk;
}

} // namespace halyard::host
