/*
 * Carries out the commands that create, describe and copy a menu record. Each one checks its
 * arguments, loads the extension module, has it create an object, and then moves the record
 * between that object and a project file. Wrong usage and a refused overwrite come back as exit
 * statuses, while exceptions from the work itself are not caught here and reach the caller.
 */
#include "host/commands.h"

#include "host/command_support.h"
#include "host/extension_module.h"
#include "host/info_report.h"
#include "host/png_output.h"
#include "host/project_file.h"
#include "platform/qt/bitmap.h"

#include <sys/stat.h>

#include <iostream>
#include <stdexcept>

namespace halyard::host {

namespace {

const char kNewUsage[] =
    "usage: halyard new [--force] FILE\n"
    "  Writes the record of a new menu object (the default menu) to FILE.\n"
    "  An existing FILE is kept unless --force is given.\n";

const char kInfoUsage[] =
    "usage: halyard info [--json] [--bitmap OUT.png] FILE\n"
    "  Loads the menu record in FILE and describes it: the module, the menu\n"
    "  tree, every setting, the bar height, the minimum size and the\n"
    "  breakpoint map. --json prints the same as one JSON object.\n"
    "  --bitmap also writes the module's toolbox bitmap to OUT.png.\n";

const char kCopyUsage[] =
    "usage: halyard copy IN OUT\n"
    "  Loads the menu record in IN and stores it to OUT, as the host does\n"
    "  when it opens a project and saves it again.\n";

// The caller of GetToolbarBitmap owns the bitmap and frees it.
void WriteToolbarBitmap(const ExtensionModule& module, const std::string& path)
{
    HBITMAP bitmap = module.ToolbarBitmap();
    const QImage image = platform::QImageFromBitmap(bitmap);
    // Freed before the null test, so the throw below does not leak the bitmap.
    DeleteObject(bitmap);
    if (image.isNull())
        throw std::runtime_error("the module " + module.Path() + " gives no toolbox bitmap");
    WritePng(image, path);
}

bool Exists(const std::string& path)
{
    struct stat info {};
    // lstat does not follow links, so a symbolic link whose target is gone still counts as
    // existing. Any failure of the call, not just a missing file, counts as absent.
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

int RunNew(const Arguments& args)
{
    ParsedArguments parsed;
    // PrepareCommand answers -1 to go on, so 0 (help was shown) must end the command as well;
    // hence the test is >= 0 and not a test for nonzero.
    if (const int done = PrepareCommand(args, {{"--force"}}, 1, 1, kNewUsage, parsed); done >= 0)
        return done;
    const std::string& path = parsed.operands[0];
    if (Exists(path) && !parsed.Has("--force")) {
        ReportError(path + " exists; give --force to replace it");
        return kExitFailed;
    }
    const ExtensionModule module = ExtensionModule::Load();
    // Declared after the module, so the object is destroyed before the module that created it.
    const auto object = module.CreateObject();
    StoreProject(*object, path);
    std::cout << "wrote a new menu to " << path << "\n";
    return kExitOk;
}

int RunInfo(const Arguments& args)
{
    ParsedArguments parsed;
    if (const int done = PrepareCommand(args, {{"--json"}, {"--bitmap", true}}, 1, 1, kInfoUsage, parsed); done >= 0)
        return done;
    const ExtensionModule module = ExtensionModule::Load();
    const auto object = module.CreateObject();
    LoadProjectWarning(*object, parsed.operands[0]);
    // Done before the report is printed, so when the module gives no bitmap the exception leaves
    // standard output empty.
    if (const auto out = parsed.Value("--bitmap"))
        WriteToolbarBitmap(module, *out);
    std::cout << (parsed.Has("--json") ? InfoJson(module, *object) : InfoText(module, *object));
    return kExitOk;
}

int RunCopy(const Arguments& args)
{
    ParsedArguments parsed;
    if (const int done = PrepareCommand(args, {}, 2, 2, kCopyUsage, parsed); done >= 0)
        return done;
    const std::string& in = parsed.operands[0];
    const std::string& out = parsed.operands[1];
    const ExtensionModule module = ExtensionModule::Load();
    const auto object = module.CreateObject();
    // With one file as both input and output, a separate load and store would leave a gap in which
    // another command could change the file, and that change would then be overwritten.
    if (IsSameFile(in, out)) {
        // Read and written again under one lock.
        ProjectEdit edit(in);
        // The edit command refuses a file with bytes after the record; here they bring only a
        // warning, and the store that follows writes the record without them.
        WarnAboutTrailingBytes(in, edit.Load(*object));
        edit.Store(*object);
    } else {
        LoadProjectWarning(*object, in);
        StoreProject(*object, out);
    }
    std::cout << "copied " << parsed.operands[0] << " to " << parsed.operands[1] << "\n";
    return kExitOk;
}

} // namespace halyard::host
