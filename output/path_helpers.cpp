#include "output/path_helpers.h"

#include "platform/file.h"
#include "resources/module_resources.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace {

const WCHAR kFileScheme[] = u"file://";
constexpr int kFileSchemeLength = 7;

bool MakeFolder(const CString& path)
{
    return ::mkdir(path.ToUtf8().c_str(), 0777) == 0;
}

bool IsDotName(const CString& name)
{
    return name == u"." || name == u"..";
}

} // namespace

CString ExtractFileName(const WCHAR* path, WCHAR separator)
{
    const CString text(path);
    const int last = text.ReverseFind(separator);
    return last < 0 ? text : text.Mid(last + 1);
}

bool CreateFolderPath(const WCHAR* path, WCHAR separator)
{
    const CString text(path);
    for (int i = 1; i < text.GetLength(); ++i)
        if (text.GetAt(i) == separator)
            MakeFolder(text.Left(i));
    return MakeFolder(text);
}

int ExtractResourceFile(const WCHAR* name, const WCHAR* type, const WCHAR* folder, WCHAR separator)
{
    const ModuleResource* resource = FindModuleResource(name, type);
    if (resource == nullptr)
        return 1;

    // Only the file name is lower-cased; the folder is the host's and keeps
    // its spelling, which matters on a file system that tells case apart.
    CString fileName(name);
    fileName.MakeLower();
    if (!IsPlainFileName(fileName))
        return 0;
    CString target(folder);
    while (!target.IsEmpty() && target.GetAt(target.GetLength() - 1) == separator)
        target = target.Left(target.GetLength() - 1);
    target += separator;
    target += fileName;

    // A file that was created but could not be written in full (a full
    // disk) is removed, so that no truncated script stays beside the page.
    bool created = false;
    try {
        CFile file(target, CFile::modeCreate | CFile::modeWrite);
        created = true;
        file.Write(resource->data, static_cast<UINT>(resource->size));
        file.Flush();
        file.Close();
    } catch (const CFileException&) {
        if (created)
            ::unlink(target.ToUtf8().c_str());
        return 0;
    }
    return 1;
}

void AddUnique(CStringArray& list, const CString& text)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == text)
            return;
    list.Add(text);
}

bool IsSafeSubFolder(const CString& subFolder)
{
    if (subFolder.IsEmpty())
        return false;
    int componentStart = 0;
    for (int i = 0; i <= subFolder.GetLength(); ++i) {
        if (i == subFolder.GetLength() || subFolder.GetAt(i) == u'/') {
            const CString component = subFolder.Mid(componentStart, i - componentStart);
            if (component.IsEmpty() || IsDotName(component))
                return false;
            componentStart = i + 1;
            continue;
        }
        const WCHAR ch = subFolder.GetAt(i);
        if (ch < 32 || ch == 127 || ch == u'\\' || ch == u':' || ch == u'"' || ch == u'<' || ch == u'>')
            return false;
    }
    return true;
}

bool IsPlainFileName(const CString& name)
{
    return !name.IsEmpty() && !IsDotName(name) && name.Find(u'/') < 0 && name.Find(u'\\') < 0;
}

CString RewriteFileLink(const WCHAR* url, const std::function<CString()>& subFolder, WCHAR separator)
{
    const std::u16string_view link(url != nullptr ? url : u"", url != nullptr ? WcsLen(url) : 0);
    const size_t scheme = link.find(kFileScheme);
    if (scheme == std::u16string_view::npos)
        return CString(link);
    // The two slashes of the scheme are not folder separators: the folder
    // part ends at the last separator of the path that follows it.
    const size_t last = link.rfind(separator);
    if (last == std::u16string_view::npos || last < scheme + kFileSchemeLength)
        return CString(link);

    CString siteFolder(u"./");
    const CString folder = subFolder();
    if (!folder.IsEmpty()) {
        siteFolder += folder;
        siteFolder += u'/';
    }
    // The folder part occurs once: an earlier occurrence would hold an
    // earlier "file://", a later one a later separator. A zero unit ends the
    // site folder, as it ends any text handed over as a WCHAR pointer.
    const std::u16string_view site(siteFolder.GetString());
    CString result;
    result.Reserve(static_cast<int>(link.size() - (last + 1 - scheme) + site.size()));
    result.Append(link.data(), static_cast<int>(scheme));
    result.Append(site.data(), static_cast<int>(site.size()));
    result.Append(link.data() + last + 1, static_cast<int>(link.size() - (last + 1)));
    return result;
}
