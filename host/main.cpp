// `halyard` plays the Sitora host: it loads the module and creates, reads
// and stores menu objects through the module's exports.
#include "host/command_line.h"
#include "host/commands.h"
#include "host/project_file.h"
#include "host/windowless_platform.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <new>

namespace {

// Lists the same commands as the table in main; a command added to one has to be added to the
// other.
const char kUsage[] =
    "usage: halyard COMMAND [OPTIONS] ARGUMENTS\n"
    "commands:\n"
    "  new FILE        write a new menu (the default menu) to a project file\n"
    "  info FILE       describe the menu in a project file\n"
    "  copy IN OUT     load a project file and store it again\n"
    "  texts FILE WHAT print one page text of the menu\n"
    "  url FILE INDEX [NEW]  read or replace a link's address\n"
    "  preview FILE OUT.png  paint the menu as the design surface shows it\n"
    "  publish FILE DIR      publish the menu as a web page\n"
    "  site FILE [--json | --stats]  print the tree read from a site structure\n"
    "  edit FILE [--site SITE]  edit the menu in its property sheet\n"
    "Each command takes --help. The module is loaded from ../lib beside this\n"
    "program, or from the path in HALYARD_MODULE.\n";

} // namespace

// Looks the first argument up in a table of commands and answers the command's result as the exit
// code. An exception caught here is reported and ends in kExitFailed.
int main(int argc, char** argv)
{
    using namespace halyard::host;
    const std::map<std::string, int (*)(const Arguments&)> commands{
        {"new", RunNew},
        {"info", RunInfo},
        {"copy", RunCopy},
        {"texts", RunTexts},
        {"url", RunUrl},
        {"preview", RunPreview},
        {"publish", RunPublish},
        {"site", RunSite},
        {"edit", RunEdit},
    };
    if (argc < 2)
        return UsageError(kUsage, "no command given");
    const std::string name = argv[1];
    // Only help asked for in place of a command is answered here; "info --help" goes to RunInfo.
    if (name == "--help" || name == "help") {
        std::cout << kUsage;
        return kExitOk;
    }
    const auto command = commands.find(name);
    if (command == commands.end())
        return UsageError(kUsage, "unknown command " + name);
    // Must happen before the command runs. Edit is left out because it shows a property sheet and
    // needs real windows.
    if (command->second != RunEdit)
        PrepareWindowlessPlatform();
    try {
        // Passes on the words after the command: "halyard url menu 3" hands over "menu" and "3".
        // With no further words the range is empty.
        return command->second(Arguments(argv + 2, argv + argc));
    } catch (const ProjectError& error) {
        // The handler for std::bad_alloc has to stand before the one for std::exception, its base
        // class, which would otherwise catch it.
        ReportError(error.what());
    } catch (const std::bad_alloc&) {
        // Said without allocating anything more.
        std::fputs("halyard: not enough memory\n", stderr);
    } catch (const std::exception& error) {
        ReportError(error.what());
    }
    return kExitFailed;
}
