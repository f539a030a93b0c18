#include "host/commands.h"

#include "host/command_support.h"
#include "host/extension_module.h"
#include "host/icon_subset.h"
#include "host/noscript_style.h"
#include "host/project_file.h"
#include "host/published_page.h"
#include "host/supplied_files.h"
#include "output/link_addresses.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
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

// What every file below the publish folder is, to tell afterwards which
// were written: every write makes a new file (a new inode) renamed into
// place. Links are not followed.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    std::int64_t changed;
    bool operator==(const FileIdentity&) const = default;
};
using Snapshot = std::map<std::string, FileIdentity>;

Snapshot TakeSnapshot(const fs::path& dir)
{
    Snapshot files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(dir, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode))
            files[it->path().string()] = {info.st_dev, info.st_ino,
                                          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                                              info.st_mtim.tv_nsec};
    }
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
// after "file://". Only an address that begins with "file://" is one.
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
        const CString url = object.GetURL(i);
        if (url.View().starts_with(kFileScheme)) {
            const std::string text = Utf8(url);
            links.push_back({i, text, text.substr(kFileScheme.size())});
        }
    }
    return links;
}

std::string Described(const FileLink& link)
{
    return "link " + std::to_string(link.index) + " (" + link.url + ")";
}

// Whether the linked file can be copied; warns about one that cannot, which
// the module passes over without a word.
bool IsCopyable(const FileLink& link)
{
    struct stat info {};
    if (::stat(link.path.c_str(), &info) != 0) {
        ReportWarning(Described(link) + (errno == ENOENT || errno == ENOTDIR
                                             ? std::string(" points to a file that does not exist")
                                             : ": " + link.path + ": " + std::strerror(errno)));
        return false;
    }
    if (S_ISREG(info.st_mode))
        return true;
    ReportWarning(Described(link) + (S_ISDIR(info.st_mode)
                                         ? " points to a folder, not a file; nothing is copied"
                                         : " points to something that is not a regular file (a FIFO, device or "
                                           "socket); nothing is copied"));
    return false;
}

// The places of the scripts that the head tags load from the site.
std::vector<std::string> ScriptPlaces(const std::string& headerHtml)
{
    std::vector<std::string> places;
    for (size_t at = headerHtml.find("src=\""); at != std::string::npos; at = headerHtml.find("src=\"", at)) {
        at += 5;
        const std::string address = headerHtml.substr(at, headerHtml.find('"', at) - at);
        if (address.find(':') == std::string::npos && address.rfind('/', 0) != 0)
            places.push_back(PlaceOfUrlPath(address));
    }
    return places;
}

// Where each linked file goes in the site (the later of two links to one
// place wins, as in the module). A linked file never takes the place of one
// of the page's own files: that is refused before anything is written.
std::map<std::string, std::string> LinkedCopies(const std::vector<FileLink>& links, const SuppliedFiles& supplied,
                                                const std::map<std::string, std::string>& ownFiles)
{
    std::map<std::string, std::string> copies; // place -> source
    std::map<std::string, const FileLink*> placedBy;
    for (const FileLink& link : links) {
        const std::string name = link.path.substr(link.path.rfind('/') + 1);
        // Names the module does not place are left out.
        if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos)
            continue;
        const std::string place = supplied.LinkedFilePlace(name);
        if (const auto own = ownFiles.find(place); own != ownFiles.end())
            throw ProjectError(Described(link) + " would be published as " + place + ", which is " + own->second +
                               "; rename the linked file " + link.path);
        if (!IsCopyable(link))
            continue;
        if (const auto earlier = placedBy.find(place); earlier != placedBy.end() && copies[place] != link.path)
            ReportWarning(Described(*earlier->second) + " and " + Described(link) + " are both published as " +
                          place + "; both lead to the copy of " + link.path);
        placedBy[place] = &link;
        copies[place] = link.path;
    }
    return copies;
}

// Names every main item and link whose icon the icon rules do not know:
// the page draws nothing for it.
void WarnOfUnknownIcons(const CSitoraExtension& object, const std::string& iconRules)
{
    std::vector<const CMenuBarItem*> items;
    for (INT_PTR i = 0; i < object.m_items.GetSize(); ++i) {
        items.push_back(&object.m_items[i]);
        for (INT_PTR j = 0; j < object.m_items[i].m_children.GetSize(); ++j)
            items.push_back(&object.m_items[i].m_children[j]);
    }
    std::set<std::string> names;
    for (const CMenuBarItem* item : items)
        if (!item->m_strIcon.IsEmpty())
            names.insert(Utf8(item->m_strIcon));
    const std::string known = SelectIconRules(iconRules, names).css;
    for (const CMenuBarItem* item : items) {
        const std::string icon = Utf8(item->m_strIcon);
        if (!icon.empty() && known.find(".fa-" + icon + ":before") == std::string::npos)
            ReportWarning("\"" + Utf8(item->m_strText) + "\" has the icon \"" + icon +
                          "\", which the icon font does not have; the page shows no icon for it");
    }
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
    const std::string& dir = parsed.operands[1];

    const ExtensionModule module = ExtensionModule::Load();
    const auto object = module.CreateObject();
    LoadProjectWarning(*object, projectPath);
    HandOverFolders(*object, folderList);

    SuppliedFiles supplied(dir, folderList, parsed.Value("--jquery"));
    for (const std::string& sentence : supplied.UnusableEntries())
        ReportWarning(sentence);
    supplied.PrepareFolder();

    CStringArray resources;
    object->IncludeResource(resources);
    bool iconFont = false;
    for (INT_PTR i = 0; i < resources.GetSize(); ++i) {
        const std::string name = Utf8(resources[i]);
        if (name == kIconFontFileName)
            iconFont = true;
        else if (name != kJqueryFileName)
            ReportWarning("the module asks for " + name + ", which this host cannot supply");
    }
    PageParts page;
    page.title = parsed.Value("--title").value_or("Halyard menu");
    page.id = id;
    page.headerHtml = Utf8(object->GetHeaderHtml());

    // Before anything is written: the page's own files, the linked files
    // and every folder they go into.
    std::map<std::string, std::string> ownFiles = {
        {kPageFileName, "the page itself"},
        {supplied.JqueryPlace(), "the page's jQuery"},
    };
    if (iconFont) {
        ownFiles.emplace(supplied.IconFontPlace(), "the page's icon font");
        ownFiles.emplace(supplied.IconStylesPlace(), "the page's icon rules");
        for (const std::string& place : IconSubsetPlaces(supplied.IconStylesPlace(), id))
            ownFiles.emplace(place, "the page's cut icon font or its rules");
    }
    const std::vector<std::string> scripts = ScriptPlaces(page.headerHtml);
    for (const std::string& script : scripts)
        ownFiles.emplace(script, "one of the page's scripts");
    const std::map<std::string, std::string> copies = LinkedCopies(FileLinks(*object), supplied, ownFiles);
    std::vector<std::string> places;
    for (const auto& [place, what] : ownFiles)
        places.push_back(place);
    for (const auto& [place, source] : copies)
        places.push_back(place);
    supplied.PrepareFoldersFor(places);

    const Snapshot before = TakeSnapshot(dir);
    // The page-ready script needs jQuery in any case.
    page.jqueryPath = supplied.SupplyJquery();
    if (iconFont) {
        page.iconStylesPath = supplied.SupplyIconFont();
        WarnOfUnknownIcons(*object, ReadWholeFile(supplied.Site().PathOf(supplied.IconStylesPlace())));
    }

    object->CopyFiles(CString::FromUtf8(dir + "/"), u"");
    // The module answers 1 whatever became of its files. Every linked file
    // must be where the page links to it (the host copies it itself when it
    // is not, which either puts it there or says why it cannot), and every
    // script the head loads must be in the site.
    for (const auto& [place, source] : copies)
        supplied.SupplyLinkedFile(source, place);
    std::string missing;
    for (const std::string& script : scripts) {
        struct stat info {};
        const std::string path = supplied.Site().PathOf(script);
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            missing += (missing.empty() ? "" : ", ") + path;
    }
    if (!missing.empty())
        throw ProjectError(missing + ": the module could not write the page's script files");

    page.css = Utf8(object->GetCSS());
    for (const int width : widths)
        page.breakpoints.push_back({width, Utf8(object->GetBreakPointCSS(0, 0, width, 0))});
    page.noscriptStyle = NoscriptStyle(page.css);
    page.html = Utf8(object->GetHtml(u""));
    if (!page.iconStylesPath.empty()) {
        // The page loads only the icons it shows; the whole font stays beside them.
        try {
            page.iconStylesPath = SupplyIconSubset(supplied.Site(), page.iconStylesPath, id, ReplaceIdToken(page.html, id));
        } catch (const ProjectError& error) {
            ReportWarning(std::string(error.what()) + "; the page loads the whole icon font");
        }
    }
    page.readyScript = Utf8(object->GetDocumentReadyScript());
    WriteFileIn(supplied.Site(), kPageFileName, ComposePage(page));

    std::cout << "published " << projectPath << " to " << supplied.Site().PathOf(kPageFileName) << "\n";
    for (const auto& [path, identity] : TakeSnapshot(dir)) {
        const auto old = before.find(path);
        if (old == before.end() || !(old->second == identity))
            std::cout << "  wrote " << path << "\n";
    }
    return kExitOk;
}

} // namespace halyard::host
