#include "host/supplied_files.h"

#include "host/command_line.h"
#include "host/project_file.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace halyard::host {

namespace {

const char kSystemJquery[] = "/usr/share/javascript/jquery/jquery.min.js";
const char kSystemFontAwesome[] = "/usr/share/fonts-font-awesome";
const char kIconStylesFileName[] = "font-awesome.css";

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ReadWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ProjectError("cannot read " + path.string() + ": " + std::strerror(errno));
    // read() turns a failing read (a folder, an I/O error) into the bad
    // state, where reading through the buffer would throw a message that
    // names no file.
    std::string bytes;
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0)
        bytes.append(block, static_cast<size_t>(in.gcount()));
    if (in.bad())
        throw ProjectError("cannot read " + path.string() + ": " + std::strerror(errno != 0 ? errno : EIO));
    return bytes;
}

void MakeFolderFor(const fs::path& file)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        throw ProjectError(file.parent_path().string() + ": " + error.message());
}

bool IsSafeSubFolder(const std::string& sub)
{
    if (sub.empty() || sub.front() == '/' || sub.find('\\') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= sub.size()) {
        const size_t slash = std::min(sub.find('/', start), sub.size());
        const std::string part = sub.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = slash + 1;
    }
    return std::none_of(sub.begin(), sub.end(), [](unsigned char c) {
        return c < 32 || c == 127 || c == '"' || c == '<' || c == '>' || c == ':';
    });
}

// The package's rules name the font files by paths of its own; the page gets
// one rule that names the font file beside the rules.
std::string IconStylesFor(const std::string& packaged)
{
    const std::string fontFace = "@font-face {\n"
                                 "  font-family: 'FontAwesome';\n"
                                 "  src: url('fontawesome-webfont.ttf?v=4.7.0') format('truetype');\n"
                                 "  font-weight: normal;\n"
                                 "  font-style: normal;\n"
                                 "}\n";
    const size_t start = packaged.find("@font-face");
    const size_t end = start == std::string::npos ? start : packaged.find('}', start);
    if (end == std::string::npos)
        return fontFace + packaged;
    return packaged.substr(0, start) + fontFace + packaged.substr(end + 1);
}

} // namespace

SuppliedFiles::SuppliedFiles(fs::path dir, std::string folderList, std::optional<std::string> jquery)
    : m_dir(std::move(dir)), m_folderList(std::move(folderList)), m_jquery(std::move(jquery))
{
}

void SuppliedFiles::PrepareFolder() const
{
    std::error_code error;
    fs::create_directories(m_dir, error);
    if (error)
        throw ProjectError(m_dir.string() + ": " + error.message());
    if (!fs::is_directory(m_dir))
        throw ProjectError(m_dir.string() + ": not a folder");
    if (::access(m_dir.c_str(), W_OK) != 0)
        throw ProjectError(m_dir.string() + ": " + std::strerror(errno));
}

std::string SuppliedFiles::SubFolderFor(const std::string& extension) const
{
    std::string result;
    for (const std::string& entry : SplitList(m_folderList)) {
        const size_t bar = entry.find('|');
        if (Lower(entry.substr(0, bar)) != extension)
            continue;
        const std::string rest = bar == std::string::npos ? "" : entry.substr(bar + 1);
        result = Lower(rest.substr(0, rest.find('|')));
    }
    return IsSafeSubFolder(result) ? result : "";
}

std::string SuppliedFiles::Place(const std::string& extension, const std::string& fileName) const
{
    const std::string sub = SubFolderFor(extension);
    return sub.empty() ? fileName : sub + "/" + fileName;
}

std::string SuppliedFiles::LinkedFileAddress(const std::string& fileName) const
{
    // As the module reads it: no dot, no subfolder; "x." has the empty extension.
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : Place(Lower(fileName.substr(dot + 1)), fileName);
}

void SuppliedFiles::SupplyLinkedFile(const std::string& source, const std::string& address) const
{
    const std::string bytes = ReadWholeFile(source);
    const fs::path target = m_dir / address;
    std::error_code error;
    if (fs::is_regular_file(target, error) && fs::file_size(target, error) == bytes.size() && !error) {
        try {
            if (ReadWholeFile(target) == bytes)
                return;
        } catch (const ProjectError&) {
            // written again below
        }
    }
    MakeFolderFor(target);
    WriteFileAtomically(target, bytes);
}

std::string SuppliedFiles::SupplyJquery() const
{
    const char* configured = std::getenv("HALYARD_JQUERY");
    const std::string source = m_jquery ? *m_jquery : configured != nullptr ? configured : kSystemJquery;
    const std::string address = Place("js", kJqueryFileName);
    const fs::path target = m_dir / address;
    MakeFolderFor(target);
    WriteFileAtomically(target, ReadWholeFile(source));
    return address;
}

std::string SuppliedFiles::SupplyIconFont() const
{
    const char* configured = std::getenv("HALYARD_FONT_AWESOME");
    const fs::path package = configured != nullptr ? configured : kSystemFontAwesome;
    const std::string fontAddress = Place("ttf", kIconFontFileName);
    const fs::path fontTarget = m_dir / fontAddress;
    MakeFolderFor(fontTarget);
    WriteFileAtomically(fontTarget, ReadWholeFile(package / "fonts" / kIconFontFileName));
    // The rules sit beside the font so that the font's address stays plain.
    const fs::path stylesTarget = fontTarget.parent_path() / kIconStylesFileName;
    WriteFileAtomically(stylesTarget, IconStylesFor(ReadWholeFile(package / "css" / kIconStylesFileName)));
    return Place("ttf", kIconStylesFileName);
}

void WriteFileAtomically(const fs::path& path, const std::string& bytes)
{
    const fs::path temporary = path.string() + ".tmp-" + std::to_string(::getpid());
    std::error_code ignored;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        int error = out ? 0 : errno;
        // A full disk may show only when the last bytes go out at close.
        out.close();
        if (!out) {
            if (error == 0)
                error = errno;
            fs::remove(temporary, ignored);
            throw ProjectError(path.string() + ": " + std::strerror(error != 0 ? error : EIO));
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, ignored);
        throw ProjectError(path.string() + ": " + error.message());
    }
}

} // namespace halyard::host
