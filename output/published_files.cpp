// The files a published page needs beyond its texts: the subfolders the host
// assigns per file extension, the script files and linked local files that
// the menu writes itself, and the files and fonts that the host supplies.
#include "core/sitora_extension.h"
#include "output/path_helpers.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

const WCHAR kFileScheme[] = u"file://";
constexpr int kFileSchemeLength = 7;

// The extension of the last path component without its dot, in lower case;
// both separators end a folder name, as in a Windows path split. False when
// the name has no dot at all ("x." has the empty extension).
bool FindExtension(const CString& path, CString& extension)
{
    int nameStart = 0;
    for (int i = 0; i < path.GetLength(); ++i)
        if (path.GetAt(i) == u'/' || path.GetAt(i) == u'\\')
            nameStart = i + 1;
    const int dot = path.ReverseFind(u'.');
    if (dot < nameStart)
        return false;
    extension = path.Mid(dot + 1);
    extension.MakeLower();
    return true;
}

// The entry's fields: the text before the first "|", and the text between
// the first and the second "|" (or the end).
void SplitFolderEntry(const CString& entry, CString& extension, CString& subFolder)
{
    const int first = entry.Find(u'|');
    if (first < 0) {
        extension = entry;
        subFolder.Empty();
        return;
    }
    extension = entry.Left(first);
    const int second = entry.Find(u'|', first + 1);
    subFolder = second < 0 ? entry.Mid(first + 1) : entry.Mid(first + 1, second - first - 1);
}

bool HasIcon(const CMenuBarItemArray& items)
{
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        if (!items[i].m_strIcon.IsEmpty())
            return true;
        const CMenuBarItemArray& links = items[i].m_children;
        for (INT_PTR j = 0; j < links.GetSize(); ++j)
            if (!links[j].m_strIcon.IsEmpty())
                return true;
    }
    return false;
}

std::filesystem::path LocalPath(const CString& path)
{
    const std::string utf8 = path.ToUtf8();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Copies through a temporary name beside the target, renamed over it, so
// that a copy that fails half-way (a full disk) leaves neither a truncated
// file nor a lost copy of an earlier publish. Failures are passed over.
void CopyFileOver(const CString& source, const CString& target)
{
    const std::filesystem::path to = LocalPath(target);
    std::filesystem::path temporary = to;
    temporary += ".tmp-" + std::to_string(::getpid());
    std::error_code error;
    std::filesystem::remove(temporary, error);
    std::filesystem::copy_file(LocalPath(source), temporary, error);
    if (!error)
        std::filesystem::rename(temporary, to, error);
    if (error)
        std::filesystem::remove(temporary, error);
}

} // namespace

CString CSitoraExtension::GetPublishSubFolder(const WCHAR* path)
{
    // Without a folder list every file goes into the publish folder itself.
    if (m_publishFolders.IsEmpty())
        return CString();
    CString extension;
    if (!FindExtension(CString(path), extension))
        return CString();

    // Every entry is compared in lower case and kept that way; the last
    // matching entry decides.
    CString result;
    for (INT_PTR i = 0; i < m_publishFolders.GetSize(); ++i) {
        CString& entry = m_publishFolders[i];
        entry.MakeLower();
        CString entryExtension;
        CString subFolder;
        SplitFolderEntry(entry, entryExtension, subFolder);
        if (entryExtension == extension)
            result = subFolder;
    }
    // A subfolder that could lead out of the publish folder is not used:
    // such files go into the publish folder itself.
    if (!IsSafeSubFolder(result))
        return CString();
    return result;
}

CString CSitoraExtension::PrepareImagesFolder(const WCHAR* folder, const WCHAR* fileName)
{
    // The folder is expected to end with a separator; the subfolder is
    // appended to it directly.
    CString subFolder = GetPublishSubFolder(fileName);
    CreateFolderPath(CString(folder) + subFolder);
    if (!subFolder.IsEmpty())
        subFolder += kPathSeparator;
    return subFolder;
}

int CSitoraExtension::CopyFiles(const WCHAR* folder, const WCHAR*)
{
    // Every file goes below the publish folder, so a folder given without
    // its closing separator gets one; without a folder nothing is written.
    CString publishFolder(folder);
    if (publishFolder.IsEmpty())
        return 1;
    if (publishFolder.GetAt(publishFolder.GetLength() - 1) != kPathSeparator)
        publishFolder += kPathSeparator;

    const CString scripts = publishFolder + PrepareImagesFolder(publishFolder, u"x.js");
    ExtractResourceFile(u"collapse.js", u"JS", scripts);
    if (m_nAnimation == 1)
        ExtractResourceFile(u"transition.js", u"JS", scripts);

    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        const CMenuBarItemArray& links = m_items[i].m_children;
        for (INT_PTR j = 0; j < links.GetSize(); ++j) {
            const CString& url = links[j].m_strUrl;
            const int scheme = url.Find(kFileScheme);
            if (scheme < 0)
                continue;
            const CString source = url.Mid(scheme + kFileSchemeLength);
            const CString fileName = ExtractFileName(source);
            if (!IsPlainFileName(fileName))
                continue;
            CopyFileOver(source, publishFolder + PrepareImagesFolder(publishFolder, source) + fileName);
        }
    }
    return 1;
}

void CSitoraExtension::IncludeResource(CStringArray& files)
{
    AddUnique(files, u"jquery-1.4.2.min.js");
    if (HasIcon(m_items))
        AddUnique(files, u"fontawesome-webfont.ttf");
}

void CSitoraExtension::IncludeFonts(CStringArray& fonts)
{
    AddUnique(fonts, m_strFontName);
}
