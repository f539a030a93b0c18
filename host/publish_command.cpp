#include "host/commands.h"

#include "host/command_support.h"
#include "host/extension_module.h"
#include "host/icon_subset.h"
#include "host/noscript_style.h"
#include "host/project_file.h"
#include "host/published_page.h"
#include "host/supplied_files.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace halyard::host {

namespace {

const char kPublishUsage[] =
    "usage: halyard publish FILE DIR [--id ID] [--folders LIST] [--breakpoints N,...]\n"
    "                       [--title TEXT] [--jquery FILE]\n"
    "  Publishes the menu in FILE as DIR/index.html with every file the page\n"
    "  needs beside it, as the host does.\n"
    "  --id ID           the menu's identifier in the page (default halyard1)\n"
    "  --folders LIST    publish subfolders per extension, e.g. js|js,pdf|files\n"
    "  --breakpoints     page widths whose font-size rules the page gets\n"
    "  --title TEXT      the page title\n"
    "  --jquery FILE     the jQuery build to supply (default Debian's)\n";

using Snapshot = std::map<fs::path, fs::file_time_type>;

Snapshot TakeSnapshot(const fs::path& dir)
{
    Snapshot files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(dir, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file(error))
            files[it->path()] = it->last_write_time(error);
    return files;
}

// Breakpoint widths as the host numbers them: whole positive pixels.
bool ParseBreakpoints(const std::string& list, std::vector<int>& widths)
{
    for (const std::string& entry : SplitList(list)) {
        int width = 0;
        if (!ParseInt(entry, width) || width <= 0)
            return false;
        widths.push_back(width);
    }
    return true;
}

std::string Utf8(const CString& text)
{
    return text.ToUtf8();
}

// The links that point at local files: their number, address and the path
// after "file://".
struct FileLink {
    int index;
    std::string url;
    std::string path;
};

std::vector<FileLink> FileLinks(CSitoraExtension& object)
{
    std::vector<FileLink> links;
    const int count = object.GetURLCount();
    for (int i = 0; i < count; ++i) {
        std::string url = Utf8(object.GetURL(i));
        const size_t scheme = url.find("file://");
        if (scheme != std::string::npos)
            links.push_back({i, url, url.substr(scheme + 7)});
    }
    return links;
}

// Warns about links to local files that are not there: the module copies
// what it can and says nothing.
void WarnAboutMissingLinkedFiles(CSitoraExtension& object)
{
    for (const FileLink& link : FileLinks(object)) {
        std::error_code error;
        if (!fs::is_regular_file(link.path, error))
            ReportWarning("link " + std::to_string(link.index) + " (" + link.url +
                          ") points to a file that does not exist");
    }
}

// The module answers 1 whatever became of its files. Every linked file must
// be where the page links to it (the host copies it itself when it is not,
// which either puts it there or says why it cannot), and every script the
// head loads must be in the site.
void CheckModuleFiles(CSitoraExtension& object, const SuppliedFiles& supplied, const fs::path& dir,
                      const std::string& headerHtml)
{
    std::map<std::string, std::string> copies; // address in the site -> source; the later link wins
    for (const FileLink& link : FileLinks(object)) {
        const std::string& source = link.path;
        const std::string name = source.substr(source.rfind('/') + 1);
        // Names the module does not place, and missing files (warned about), are left out.
        std::error_code error;
        if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos ||
            !fs::is_regular_file(source, error))
            continue;
        copies[supplied.LinkedFileAddress(name)] = source;
    }
    for (const auto& [address, source] : copies)
        supplied.SupplyLinkedFile(source, address);

    std::string missing;
    for (size_t at = headerHtml.find("src=\""); at != std::string::npos; at = headerHtml.find("src=\"", at)) {
        at += 5;
        const std::string address = headerHtml.substr(at, headerHtml.find('"', at) - at);
        std::error_code error;
        if (address.find(':') == std::string::npos && address.rfind('/', 0) != 0 &&
            !fs::is_regular_file(dir / address, error))
            missing += (missing.empty() ? "" : ", ") + (dir / address).string();
    }
    if (!missing.empty())
        throw ProjectError(missing + ": the module could not write the page's script files");
}

} // namespace

int RunPublish(const Arguments& args)
{
    ParsedArguments parsed;
    const std::vector<OptionSpec> known = {
        {"--id", true}, {"--folders", true}, {"--breakpoints", true}, {"--title", true}, {"--jquery", true},
    };
    if (const int done = PrepareCommand(args, known, 2, 2, kPublishUsage, parsed); done >= 0)
        return done;
    const std::string id = parsed.Value("--id").value_or("halyard1");
    if (!IsValidMenuId(id))
        return UsageError(kPublishUsage, "--id " + id +
                                             ": an id is a letter followed by letters, digits, \"-\" and \"_\"");
    std::vector<int> widths;
    if (!ParseBreakpoints(parsed.Value("--breakpoints").value_or(""), widths))
        return UsageError(kPublishUsage, "--breakpoints takes whole positive widths separated by commas");
    const std::string folderList = parsed.Value("--folders").value_or("");
    const std::string& projectPath = parsed.operands[0];
    const fs::path dir = parsed.operands[1];

    const ExtensionModule module = ExtensionModule::Load();
    const auto object = module.CreateObject();
    LoadProjectWarning(*object, projectPath);
    HandOverFolders(*object, folderList);

    SuppliedFiles supplied(dir, folderList, parsed.Value("--jquery"));
    supplied.PrepareFolder();
    const Snapshot before = TakeSnapshot(dir);

    CStringArray resources;
    object->IncludeResource(resources);
    PageParts page;
    page.title = parsed.Value("--title").value_or("Halyard menu");
    page.id = id;
    for (INT_PTR i = 0; i < resources.GetSize(); ++i) {
        const std::string name = Utf8(resources[i]);
        if (name == kJqueryFileName)
            page.jqueryPath = supplied.SupplyJquery();
        else if (name == kIconFontFileName)
            page.iconStylesPath = supplied.SupplyIconFont();
        else
            ReportWarning("the module asks for " + name + ", which this host cannot supply");
    }
    if (page.jqueryPath.empty())
        page.jqueryPath = supplied.SupplyJquery(); // the page-ready script needs it in any case

    object->CopyFiles(CString::FromUtf8(dir.string() + "/"), u"");
    WarnAboutMissingLinkedFiles(*object);

    page.headerHtml = Utf8(object->GetHeaderHtml());
    CheckModuleFiles(*object, supplied, dir, page.headerHtml);
    page.css = Utf8(object->GetCSS());
    for (const int width : widths)
        page.breakpoints.push_back({width, Utf8(object->GetBreakPointCSS(0, 0, width, 0))});
    page.noscriptStyle = NoscriptStyle(page.css);
    page.html = Utf8(object->GetHtml(u""));
    if (!page.iconStylesPath.empty()) {
        // The page loads only the icons it shows; the whole font stays beside them.
        try {
            page.iconStylesPath = SupplyIconSubset(dir, page.iconStylesPath, id, ReplaceIdToken(page.html, id));
        } catch (const ProjectError& error) {
            ReportWarning(std::string(error.what()) + "; the page loads the whole icon font");
        }
    }
    page.readyScript = Utf8(object->GetDocumentReadyScript());
    const fs::path index = dir / "index.html";
    WriteFileAtomically(index, ComposePage(page));

    std::cout << "published " << projectPath << " to " << index.string() << "\n";
    for (const auto& [path, time] : TakeSnapshot(dir)) {
        const auto old = before.find(path);
        if (old == before.end() || old->second != time)
            std::cout << "  wrote " << path.string() << "\n";
    }
    return kExitOk;
}

} // namespace halyard::host
