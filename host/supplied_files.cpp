/*
 * Decides where the files that accompany a page go below the publish folder, and writes jQuery,
 * the icon font with its rules and the linked files there. The folder list assigns subfolders to
 * file extensions; from it comes a place, a path relative to the publish folder, which is later
 * split into folder and name for writing. Places can be asked for at once, but PrepareFolder has
 * to run before anything that opens a subfolder or writes, because it sets m_site.
 */
#include "host/supplied_files.h"

#include "host/command_line.h"
#include "host/published_page.h"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace halyard::host {

namespace {

const char kSystemJquery[] = "/usr/share/javascript/jquery/jquery.min.js";
const char kSystemFontAwesome[] = "/usr/share/fonts-font-awesome";

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Accepts a relative path such as "js/lib" and refuses one with an empty, "." or ".." part. An
// empty subfolder is refused as well, so callers that treat it as "none given" test for it
// themselves.
bool IsSafeSubFolder(const std::string& sub)
{
    if (sub.empty() || sub.front() == '/' || sub.find('\\') != std::string::npos)
        return false;
    size_t start = 0;
    // The comparison includes the end of the text so that a trailing slash is noticed: for "js/"
    // the second round starts at 3, finds an empty part and refuses the path.
    while (start <= sub.size()) {
        const size_t slash = std::min(sub.find('/', start), sub.size());
        const std::string part = sub.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = slash + 1;
    }
    // Quotes and angle brackets could end an attribute in the page, and a colon can make a
    // relative address read as one with a scheme.
    return std::none_of(sub.begin(), sub.end(), [](unsigned char c) {
        return c < 32 || c == 127 || c == '"' || c == '<' || c == '>' || c == ':';
    });
}

// The entry's subfolder field: the text between the first and the second
// "|", or up to the end; empty when there is no "|".
std::string SubFolderField(const std::string& entry)
{
    const size_t bar = entry.find('|');
    const std::string rest = bar == std::string::npos ? "" : entry.substr(bar + 1);
    // The subfolder is lowered along with the extension: "pdf|Files|x" yields "files".
    return Lower(rest.substr(0, rest.find('|')));
}

// An entry as a message shows it: control characters written as \xNN.
std::string Shown(const std::string& text)
{
    std::string shown;
    for (const unsigned char c : text) {
        if (c < 32 || c == 127) {
            // Room for the backslash, the "x", two digits and the terminating zero; values here
            // are at most 127, so two digits are enough.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

// The package's rules name the font files by paths of its own; the page gets
// one rule that names the font file beside the rules.
std::string IconStylesFor(const std::string& packaged)
{
    // A browser resolves this url against the address of the stylesheet, so the font and the rules
    // have to be in the same folder.
    const std::string fontFace = "@font-face {\n"
                                 "  font-family: 'FontAwesome';\n"
                                 "  src: url('fontawesome-webfont.ttf?v=4.7.0') format('truetype');\n"
                                 "  font-weight: normal;\n"
                                 "  font-style: normal;\n"
                                 "}\n";
    const size_t start = packaged.find("@font-face");
    const size_t end = start == std::string::npos ? start : packaged.find('}', start);
    // Covers both a text without the rule and one whose rule is never closed; the new rule then
    // goes in front of the unchanged text.
    if (end == std::string::npos)
        return fontFace + packaged;
    // Replaces the first @font-face rule up to its first closing brace and keeps what stands
    // before and after it.
    return packaged.substr(0, start) + fontFace + packaged.substr(end + 1);
}

// "js/a.js" gives "js"; a file directly in the publish folder gives an empty string.
std::string FolderPart(const std::string& place)
{
    const size_t slash = place.rfind('/');
    return slash == std::string::npos ? "" : place.substr(0, slash);
}

} // namespace

SuppliedFiles::SuppliedFiles(std::string dir, std::string folderList, std::optional<std::string> jquery)
    : m_dir(std::move(dir)), m_folderList(std::move(folderList)), m_jquery(std::move(jquery))
{
}

// Opens the publish folder and waits for an exclusive lock on it, so that two runs that both take
// this lock publish one after the other. The lock belongs to the open folder in m_site and lasts
// until that is closed.
void SuppliedFiles::PrepareFolder()
{
    m_site.emplace(OutputFolder::Open(m_dir, true));
    // Reports a folder that cannot be written here, before any of the page's files is touched.
    if (::access(m_dir.c_str(), W_OK) != 0)
        throw FileError(m_dir, std::strerror(errno));
    int locked = 0;
    // A signal can interrupt the wait; that is no failure, so the lock is requested again.
    while ((locked = ::flock(m_site->Get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    // A file system without locks can still be published into.
    if (locked != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != EINVAL)
        throw FileError(m_dir, std::strerror(errno));
}

void SuppliedFiles::PrepareFoldersFor(const std::vector<std::string>& places) const
{
    // The returned folder is dropped on purpose. RunPublish makes this call before its first
    // write, so an error from Sub ends the run before any file is replaced.
    for (const std::string& place : places)
        m_site->Sub(FolderPart(place));
}

std::string SuppliedFiles::SubFolderFor(const std::string& extension) const
{
    // The last entry for an extension decides, even when it names no usable subfolder:
    // "js|a,js|../b" gives an empty result, not "a". The extension has to be passed in lower case,
    // because only the entry's side is lowered here.
    std::string result;
    for (const std::string& entry : SplitList(m_folderList))
        if (Lower(entry.substr(0, entry.find('|'))) == extension)
            result = SubFolderField(entry);
    return IsSafeSubFolder(result) ? result : "";
}

std::vector<std::string> SuppliedFiles::UnusableEntries() const
{
    std::vector<std::string> sentences;
    for (const std::string& entry : SplitList(m_folderList)) {
        const std::string sub = SubFolderField(entry);
        // An entry without a subfolder is not reported, since it simply means the publish folder
        // itself.
        if (!sub.empty() && !IsSafeSubFolder(sub))
            sentences.push_back("--folders entry \"" + Shown(entry) + "\": the subfolder \"" + Shown(sub) +
                                "\" could lead out of the publish folder or break the page's addresses, so it is "
                                "not used");
    }
    return sentences;
}

std::string SuppliedFiles::Place(const std::string& extension, const std::string& fileName) const
{
    // With the list "js|scripts", extension "js" and file "a.js" give "scripts/a.js".
    const std::string sub = SubFolderFor(extension);
    return sub.empty() ? fileName : sub + "/" + fileName;
}

std::string SuppliedFiles::LinkedFilePlace(const std::string& fileName) const
{
    // As the module reads it: no dot, no subfolder; "x." has the empty extension.
    const size_t dot = fileName.rfind('.');
    // Only the text after the last dot counts, and the file keeps its own spelling: "Photo.JPG" is
    // looked up as "jpg" but published as "Photo.JPG".
    return dot == std::string::npos ? fileName : Place(Lower(fileName.substr(dot + 1)), fileName);
}

OutputFolder SuppliedFiles::FolderOf(const std::string& place, std::string& name) const
{
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole place becomes the
    // name.
    name = place.substr(place.rfind('/') + 1);
    return m_site->Sub(FolderPart(place));
}

void SuppliedFiles::SupplyLinkedFile(const std::string& source, const std::string& place) const
{
    std::string name;
    const OutputFolder folder = FolderOf(place, name);
    // RunPublish calls this after the module's own copying, so a file that already arrived intact
    // is left alone, and one that is absent or differs is written.
    if (HoldsSameBytes(folder, name, source))
        return;
    WriteFileIn(folder, name, CopyOfFile(source));
}

std::string SuppliedFiles::SupplyJquery() const
{
    const char* configured = std::getenv("HALYARD_JQUERY");
    // The file given by the caller comes first, then the environment variable, then the system's
    // copy.
    const std::string source = m_jquery ? *m_jquery : configured != nullptr ? configured : kSystemJquery;
    const std::string place = JqueryPlace();
    std::string name;
    const OutputFolder folder = FolderOf(place, name);
    WriteFileIn(folder, name, ReadWholeFile(source));
    // The page needs an address, not a path: "my js/jquery.min.js" is returned as
    // "my%20js/jquery.min.js".
    return UrlPathOf(place);
}

std::string SuppliedFiles::SupplyIconFont() const
{
    const char* configured = std::getenv("HALYARD_FONT_AWESOME");
    const std::string package = configured != nullptr ? configured : kSystemFontAwesome;
    std::string name;
    const OutputFolder fonts = FolderOf(IconFontPlace(), name);
    WriteFileIn(fonts, name, CopyOfFile(package + "/fonts/" + kIconFontFileName));
    const std::string rules = IconStylesFor(ReadWholeFile(package + "/css/" + kIconStylesFileName));
    // The rules go into the font's folder because they name the font without a path;
    // IconStylesPlace has to lead to this same folder, or the returned address would miss the
    // file.
    WriteFileIn(fonts, kIconStylesFileName, rules);
    return UrlPathOf(IconStylesPlace());
}

} // namespace halyard::host
