#include "output/path_helpers.h"

#include "resources/module_resources.h"

#include <sys/stat.h>

#include <string>

namespace {

bool MakeFolder(const CString& path)
{
    return ::mkdir(path.ToUtf8().c_str(), 0777) == 0;
}

bool IsDotName(const CString& name)
{
    return name == u"." || name == u"..";
}

} // namespace

CString ExtractFileName(const WCHAR* path)
{
    const CString text(path);
    const int last = text.ReverseFind(kPathSeparator);
    return last < 0 ? text : text.Mid(last + 1);
}

bool CreateFolderPath(const WCHAR* path)
{
    const CString text(path);
    for (int i = 1; i < text.GetLength(); ++i)
        if (text.GetAt(i) == kPathSeparator)
            MakeFolder(text.Left(i));
    return MakeFolder(text);
}

int ExtractResourceFile(const WCHAR* name, const WCHAR* type, const WCHAR* folder)
{
    if (FindModuleResource(name, type) == nullptr)
        return 1;
    CString path(folder);
    while (path.GetLength() > 1 && path.GetAt(path.GetLength() - 1) == kPathSeparator)
        path = path.Left(path.GetLength() - 1);
    const FolderHandle opened = OpenFolder(path.ToUtf8());
    return opened.IsOpen() ? ExtractResourceFile(name, type, opened) : 0;
}

int ExtractResourceFile(const WCHAR* name, const WCHAR* type, const FolderHandle& folder)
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
    const int error = ReplaceFile(folder, fileName.ToUtf8(), [resource](int descriptor) {
        return WriteAll(descriptor, resource->data, resource->size);
    });
    return error == 0 ? 1 : 0;
}

void AddUnique(CStringArray& list, const CString& text)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == text)
            return;
    list.Add(text);
}

bool IsPlainFileName(const CString& name)
{
    return !name.IsEmpty() && !IsDotName(name) && name.Find(u'/') < 0 && name.Find(u'\\') < 0;
}
