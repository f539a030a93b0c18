/*
 * Cuts file names out of local paths, creates folders, writes module resources and turns local
 * file links into page addresses. A resource goes from its lookup through the lower-cased and
 * checked name to ReplaceFile, in a folder opened here or passed in open. A link passes the scheme
 * test, is split at its last separator, and is put together again from the encoded subfolder and
 * file name. The functions share constants but no changing state.
 */
#include "output/path_helpers.h"

#include "resources/module_resources.h"

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace {

constexpr std::u16string_view kFileScheme = u"file://";

bool MakeFolder(const CString& path)
{
    // An existing folder also makes mkdir fail, so false does not mean that the folder is missing.
    // The process umask narrows the 0777.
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
    // For "img/a.png" last is 3 and the name starts at 4; a path ending in the separator gives an
    // empty name.
    const int last = text.ReverseFind(separator);
    return last < 0 ? text : text.Mid(last + 1);
}

bool CreateFolderPath(const WCHAR* path, WCHAR separator)
{
    const CString text(path);
    // Parents come first because mkdir makes one level at a time. Starting at 1 skips the leading
    // separator of an absolute path: "/a/b" makes "/a" here and "/a/b" below.
    for (int i = 1; i < text.GetLength(); ++i)
        if (text.GetAt(i) == separator)
            MakeFolder(text.Left(i));
    return MakeFolder(text);
}

int ExtractResourceFile(const WCHAR* name, const WCHAR* type, const WCHAR* folder, WCHAR separator)
{
    // Looked up before the folder is opened, so that an unknown resource answers 1 even when the
    // folder cannot be opened.
    if (FindModuleResource(name, type) == nullptr)
        return 1;
    CString path(folder);
    // "/srv//" becomes "/srv", while the length test keeps the root "/" from becoming empty.
    while (path.GetLength() > 1 && path.GetAt(path.GetLength() - 1) == separator)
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

bool IsSafeSubFolder(const CString& subFolder)
{
    if (subFolder.IsEmpty())
        return false;
    int componentStart = 0;
    // The index runs one past the end so that the last component is checked like the others; "a/"
    // fails on its empty second component.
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

bool IsFileLink(std::u16string_view url)
{
    // substr shortens its count to what is there, so a url shorter than the scheme simply compares
    // unequal.
    return url.substr(0, kFileScheme.size()) == kFileScheme;
}

namespace {

bool IsUnreserved(char16_t unit)
{
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') ||
           unit == u'-' || unit == u'.' || unit == u'_' || unit == u'~';
}

void AppendEncodedByte(CString& address, unsigned byte)
{
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    const WCHAR encoded[3] = {u'%', kHex[byte >> 4], kHex[byte & 0xF]};
    address.Append(encoded, 3);
}

void AppendEncodedSegment(CString& address, std::u16string_view segment)
{
    size_t i = 0;
    while (i < segment.size()) {
        size_t run = i;
        while (run < segment.size() && IsUnreserved(segment[run]))
            ++run;
        address.Append(segment.data() + i, static_cast<int>(run - i));
        if (run == segment.size())
            return;
        char32_t point = segment[run];
        i = run + 1;
        if (point >= 0xD800 && point <= 0xDBFF && i < segment.size() && segment[i] >= 0xDC00 && segment[i] <= 0xDFFF) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written as
            // "%F0%9F%98%80".
            point = 0x10000 + ((point - 0xD800) << 10) + (segment[i] - 0xDC00);
            ++i;
        } else if (point >= 0xD800 && point <= 0xDFFF) {
            point = 0xFFFD;
        }
        std::string utf8;
        AppendUtf8(utf8, point);
        // The cast keeps bytes from 0x80 up positive; a negative char would index outside the hex
        // table.
        for (const char byte : utf8)
            AppendEncodedByte(address, static_cast<unsigned char>(byte));
    }
}

} // namespace

void AppendUrlPath(CString& address, std::u16string_view path)
{
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find(u'/', start);
        // Without a further slash the count is npos, which takes the rest of the path.
        AppendEncodedSegment(address, path.substr(start, slash == std::u16string_view::npos ? slash : slash - start));
        if (slash == std::u16string_view::npos)
            return;
        address += u'/';
        start = slash + 1;
    }
}

CString RewriteFileLink(const WCHAR* url, const std::function<CString()>& subFolder, WCHAR separator)
{
    // A null url becomes an empty view, fails the scheme test and comes back as an empty string.
    const std::u16string_view link(url != nullptr ? url : u"", url != nullptr ? WcsLen(url) : 0);
    if (!IsFileLink(link))
        return CString(link);
    // The two slashes of the scheme are not folder separators: the folder
    // part ends at the last separator of the path that follows it.
    const size_t last = link.rfind(separator);
    if (last == std::u16string_view::npos || last < kFileScheme.size())
        return CString(link);

    const std::u16string_view fileName = link.substr(last + 1);
    const CString folder = subFolder();
    CString address;
    address.Reserve(static_cast<int>(2 + folder.View().size() + 1 + fileName.size()));
    address += u"./";
    if (!folder.IsEmpty()) {
        AppendUrlPath(address, folder.View());
        address += u'/';
    }
    // Encoded as one segment: with a backslash separator, a "/" left in the name becomes "%2F".
    AppendEncodedSegment(address, fileName);
    return address;
}
