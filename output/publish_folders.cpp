/*
 * Decides which publish subfolder takes a file. SubFolderForFile gets the file's extension from
 * FindExtension, splits each list entry with SplitFolderEntry, and lets the last matching
 * subfolder through only if IsSafeSubFolder accepts it.
 */
#include "output/publish_folders.h"

bool FindExtension(const CString& path, CString& extension)
{
    int nameStart = 0;
    for (int i = 0; i < path.GetLength(); ++i)
        if (path.GetAt(i) == u'/' || path.GetAt(i) == u'\\')
            nameStart = i + 1;
    const int dot = path.ReverseFind(u'.');
    // A dot in a folder name does not count: in "a.b/c" the dot is at 1 and the name starts at 4.
    // A missing dot gives -1 and fails here too.
    if (dot < nameStart)
        return false;
    extension = path.Mid(dot + 1);
    extension.MakeLower();
    return true;
}

namespace {

bool IsDotName(const CString& name)
{
    return name == u"." || name == u"..";
}

} // namespace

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
    // In "png|img|x" the bars are at 3 and 7, so Mid(4, 3) gives "img".
    subFolder = second < 0 ? entry.Mid(first + 1) : entry.Mid(first + 1, second - first - 1);
}

CString SubFolderForFile(const CStringArray& folders, const CString& path)
{
    CString extension;
    if (folders.IsEmpty() || !FindExtension(path, extension))
        return CString();
    CString result;
    for (INT_PTR i = 0; i < folders.GetSize(); ++i) {
        // A copy is lower-cased, so the caller's list keeps its spelling.
        CString entry = folders[i];
        entry.MakeLower();
        CString entryExtension;
        CString subFolder;
        SplitFolderEntry(entry, entryExtension, subFolder);
        // A later match replaces an earlier one even when its subfolder is empty: "png|a" followed
        // by "png" answers nothing.
        if (entryExtension == extension)
            result = subFolder;
    }
    return IsSafeSubFolder(result) ? result : CString();
}
