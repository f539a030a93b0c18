// `halyard site`: hands a site-structure text to a menu object, as the host
// does before publishing, and prints the tree the module read from it.
#include "host/commands.h"

#include "host/command_support.h"
#include "host/extension_module.h"
#include "host/file_access.h"
#include "host/site_report.h"

#include <iostream>
#include <new>
#include <string>
#include <string_view>

namespace halyard::host {

namespace {

const char kSiteUsage[] =
    "usage: halyard site FILE [--json | --stats]\n"
    "  Reads the site-structure text in FILE (UTF-8), hands it to a menu\n"
    "  object with SetSiteStructure, as the host does, and prints the tree\n"
    "  the module read: an indented outline of the elements with their\n"
    "  attributes and text. --json prints the root as one JSON object with\n"
    "  name, attributeText, attributes, content and children for every\n"
    "  element; --stats prints only the number of elements and the greatest\n"
    "  depth (the root counts, at depth 1).\n";

} // namespace

int RunSite(const Arguments& args)
{
    ParsedArguments parsed;
    if (const int done = PrepareCommand(args, {{"--json"}, {"--stats"}}, 1, 1, kSiteUsage, parsed); done >= 0)
        return done;
    if (parsed.Has("--json") && parsed.Has("--stats"))
        return UsageError(kSiteUsage, "choose --json or --stats, not both");

    const std::string& path = parsed.operands[0];
    const ExtensionModule module = ExtensionModule::Load();
    const auto object = module.CreateObject();
    // Reading, converting and parsing a large text each take memory; when
    // it runs out, the text is named.
    try {
        std::string bytes;
        std::string problem;
        if (!ReadWholeFile(path, kLargestWholeFile, bytes, problem)) {
            ReportError(path + ": cannot read the site structure: " + problem);
            return kExitFailed;
        }
        // A byte order mark belongs to the file, not to the text the host sends.
        std::string_view utf8 = bytes;
        if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
            utf8.remove_prefix(3);
        const CString text = CString::FromUtf8(utf8);
        bytes.clear();
        bytes.shrink_to_fit();
        object->SetSiteStructure(text.GetString());
    } catch (const std::bad_alloc&) {
        ReportError(path + ": not enough memory to read the site structure");
        return kExitFailed;
    }
    // The tree the module built, read through the object it created.
    CSiteXml& tree = object->m_siteStructure;

    if (parsed.Has("--stats")) {
        const SiteCounts counts = CountSiteTree(tree);
        std::cout << "elements: " << counts.elements << "\n"
                  << "depth: " << counts.depth << "\n";
    } else if (parsed.Has("--json")) {
        WriteSiteJson(tree, std::cout);
    } else {
        WriteSiteOutline(tree, std::cout);
    }
    std::cout.flush();
    if (!std::cout) {
        ReportError("cannot write the output");
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace halyard::host
