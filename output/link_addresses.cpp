/*
 * Turns file links into percent-encoded addresses relative to the page and leaves other links as
 * they are. GetRealURL passes RewriteFileLink a callback that looks up the subfolder through
 * GetPublishSubFolder, so the folder list is consulted only once the link is known to need it.
 * Folder and file name then go through the same segment encoder, the folder being split at its
 * slashes first.
 */
#include "output/link_addresses.h"

#include "core/sitora_extension.h"
#include "output/path_helpers.h"
#include "output/publish_folders.h"

#include <string>

CString CSitoraExtension::GetRealURL(const WCHAR* url)
{
    return RewriteFileLink(url, [this, url] { return GetPublishSubFolder(url); });
}

CString CSitoraExtension::GetPublishSubFolder(const WCHAR* path)
{
    // Without a folder list every file goes into the publish folder itself.
    const CString file(path);
    CString extension;
    if (m_publishFolders.IsEmpty() || !FindExtension(file, extension))
        return CString();
    // The entries are compared in lower case and kept that way.
    for (INT_PTR i = 0; i < m_publishFolders.GetSize(); ++i)
        m_publishFolders[i].MakeLower();
    return SubFolderForFile(m_publishFolders, file);
}

bool IsFileLink(std::u16string_view url)
{
    // The comparison is case-sensitive. substr stops at the end of a link shorter than the scheme,
    // so an empty link simply does not match.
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
    const WCHAR encoded[3] = {u'%', static_cast<WCHAR>(kHexDigits[byte >> 4]),
                              static_cast<WCHAR>(kHexDigits[byte & 0xF])};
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
        i = run;
        // NextCodePoint moves i past the character it reads, a single unit or a surrogate pair,
        // and so advances the loop. U+00E9 has the UTF-8 bytes C3 A9 and becomes "%C3%A9".
        const char32_t point = NextCodePoint(segment, i);
        std::string utf8;
        AppendUtf8(utf8, IsSurrogate(point) ? 0xFFFD : point);
        // char may be signed; the cast keeps bytes from 0x80 up within 128 to 255, so that both
        // digit indexes stay below 16.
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
        AppendEncodedSegment(address, path.substr(start, slash == std::u16string_view::npos ? slash : slash - start));
        if (slash == std::u16string_view::npos)
            return;
        address += u'/';
        start = slash + 1;
    }
}

CString RewriteFileLink(const WCHAR* url, const std::function<CString()>& subFolder)
{
    const std::u16string_view link(url != nullptr ? url : u"", url != nullptr ? WcsLen(url) : 0);
    if (!IsFileLink(link))
        return CString(link);
    // The two slashes of the scheme are not folder separators: the folder
    // part ends at the last separator of the path that follows it.
    const size_t last = link.rfind(kPathSeparator);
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
    AppendEncodedSegment(address, fileName);
    return address;
}
