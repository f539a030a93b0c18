/*
 * Loads a project file into an object from the extension module and prints what the object
 * answers: one page text, or one link address that can also be replaced. Both commands check the
 * form of their arguments before loading the module, and load the project before asking the object
 * anything. Only a replacement stores the file, through an edit that spans loading and storing.
 */
#include "host/commands.h"

#include "host/command_support.h"
#include "host/extension_module.h"
#include "host/project_file.h"

#include <iostream>
#include <optional>

namespace halyard::host {

namespace {

const char kTextsUsage[] =
    "usage: halyard texts FILE WHAT [--folders LIST]\n"
    "  Prints one page text of the menu in FILE exactly as the module returns\n"
    "  it (\"$ID$\" kept, CR LF kept, UTF-8). WHAT is one of:\n"
    "    --html, --css, --script, --head, --breakpoint N,\n"
    "    --resources, --fonts, --urls (one entry a line)\n"
    "  --folders hands the host's publish-folder list over first, as\n"
    "  comma-separated entries such as js|js,pdf|files.\n";

const char kUrlUsage[] =
    "usage: halyard url FILE INDEX [NEW]\n"
    "  Prints the stored address of link number INDEX (counting from 0 over\n"
    "  all headers' links in order), or replaces it with NEW and stores FILE\n"
    "  again.\n";

// Serves both as the accepted options and as the list from which exactly one must be chosen, so
// --folders, which goes with any of them, is added separately. A choice added here also needs its
// own branch in RunTexts, since the last branch prints link addresses for whatever is left.
const std::vector<OptionSpec> kTextChoices = {
    {"--html"}, {"--css"}, {"--script"}, {"--head"}, {"--breakpoint", true},
    {"--resources"}, {"--fonts"}, {"--urls"},
};

void PrintList(const CStringArray& list)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        std::cout << list[i] << "\n";
}

} // namespace

int RunTexts(const Arguments& args)
{
    std::vector<OptionSpec> known = kTextChoices;
    known.push_back({"--folders", true});
    ParsedArguments parsed;
    // A result of zero or more is the exit code and ends the command; a negative one means carry
    // on.
    if (const int done = PrepareCommand(args, known, 1, 1, kTextsUsage, parsed); done >= 0)
        return done;
    std::string what;
    for (const OptionSpec& choice : kTextChoices) {
        // Choices are met in table order, not command-line order: "--css --html" is refused as
        // "--html and --css".
        if (!parsed.Has(choice.name))
            continue;
        if (!what.empty())
            return UsageError(kTextsUsage, "name one text, not " + what + " and " + choice.name);
        what = choice.name;
    }
    if (what.empty())
        return UsageError(kTextsUsage, "name the text to print");
    int breakpoint = 0;
    if (what == "--breakpoint" && !ParseInt(*parsed.Value("--breakpoint"), breakpoint))
        return UsageError(kTextsUsage, "--breakpoint takes a whole number");

    const ExtensionModule module = ExtensionModule::Load();
    const auto object = module.CreateObject();
    LoadProjectWarning(*object, parsed.operands[0]);
    // The list must be in place before the text is asked for, because GetHtml looks up subfolders
    // while it writes file links.
    if (const auto folders = parsed.Value("--folders"))
        HandOverFolders(*object, *folders);

    if (what == "--html") {
        std::cout << object->GetHtml(u"");
    } else if (what == "--css") {
        std::cout << object->GetCSS();
    } else if (what == "--script") {
        std::cout << object->GetDocumentReadyScript();
    } else if (what == "--head") {
        std::cout << object->GetHeaderHtml();
    } else if (what == "--breakpoint") {
        // A breakpoint without stored sizes is no error: the rules then carry the menu's general
        // font sizes.
        std::cout << object->GetBreakPointCSS(0, 0, breakpoint, 0);
    } else if (what == "--resources" || what == "--fonts") {
        CStringArray list;
        if (what == "--resources")
            object->IncludeResource(list);
        else
            object->IncludeFonts(list);
        PrintList(list);
    } else {
        const int count = object->GetURLCount();
        for (int i = 0; i < count; ++i)
            std::cout << object->GetURL(i) << "\n";
    }
    return kExitOk;
}

int RunUrl(const Arguments& args)
{
    ParsedArguments parsed;
    if (const int done = PrepareCommand(args, {}, 2, 3, kUrlUsage, parsed); done >= 0)
        return done;
    int index = 0;
    if (!ParseInt(parsed.operands[1], index))
        return UsageError(kUrlUsage, "INDEX must be a whole number");

    const std::string& path = parsed.operands[0];
    const bool replacing = parsed.operands.size() == 3;
    const ExtensionModule module = ExtensionModule::Load();
    const auto object = module.CreateObject();
    // A replacement holds the file from reading to writing, so that edits
    // made at the same time all land.
    std::optional<ProjectEdit> edit;
    if (replacing) {
        edit.emplace(path);
        WarnAboutTrailingBytes(path, edit->Load(*object));
    } else {
        LoadProjectWarning(*object, path);
    }
    const int count = object->GetURLCount();
    // The range is known only once the project is loaded. With three links, 0 to 2 pass; a menu
    // without links refuses every index. Returning here skips Store.
    if (index < 0 || index >= count) {
        ReportError(path + ": no link has number " + std::to_string(index) + "; the menu has " +
                    std::to_string(count) + " links, numbered from 0");
        return kExitFailed;
    }
    if (replacing) {
        // SetURL changes the loaded object; Store then writes it to the file.
        object->SetURL(index, CString::FromUtf8(parsed.operands[2]));
        edit->Store(*object);
    }
    std::cout << object->GetURL(index) << "\n";
    return kExitOk;
}

} // namespace halyard::host
