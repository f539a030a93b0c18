// The files a published page needs beyond its texts: the subfolders the host
// assigns per file extension, the script files and linked local files that
// the menu writes itself, and the files and fonts that the host supplies.
#include "core/sitora_extension.h"
#include "output/path_helpers.h"

#include <string>

namespace {

constexpr int kFileSchemeLength = 7;
const WCHAR kCollapseFile[] = u"collapse.js";
const WCHAR kTransitionFile[] = u"transition.js";
const WCHAR kJqueryFile[] = u"jquery-1.4.2.min.js";
const WCHAR kIconFontFile[] = u"fontawesome-webfont.ttf";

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

// The publish folder as CopyFiles names it: with its closing separator.
CString WithClosingSeparator(const WCHAR* folder)
{
    CString text(folder);
    if (!text.IsEmpty() && text.GetAt(text.GetLength() - 1) != kPathSeparator)
        text += kPathSeparator;
    return text;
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
    // The publish folder is the host's and is made as it is named; the
    // subfolder below it is made without following a link anywhere in it,
    // so that a link planted in the site cannot place a folder elsewhere.
    CString subFolder = GetPublishSubFolder(fileName);
    CreateFolderPath(folder);
    if (!subFolder.IsEmpty()) {
        OpenSubFolder(OpenFolder(CString(folder).ToUtf8()), subFolder.ToUtf8(), true);
        subFolder += kPathSeparator;
    }
    return subFolder;
}

int CSitoraExtension::CopyFiles(const WCHAR* folder, const WCHAR*)
{
    // Every file goes below the publish folder, so a folder given without
    // its closing separator gets one; without a folder nothing is written.
    const CString publishFolder = WithClosingSeparator(folder);
    if (publishFolder.IsEmpty())
        return 1;

    // Below the publish folder nothing is followed: a subfolder that is a
    // link or no folder at all takes no file, and every file replaces what
    // sat at its name instead of writing through it.
    const CString scriptFolder = PrepareImagesFolder(publishFolder, u"x.js");
    const FolderHandle site = OpenFolder(publishFolder.ToUtf8());
    const FolderHandle scripts = OpenSubFolder(site, scriptFolder.ToUtf8(), false);
    ExtractResourceFile(kCollapseFile, u"JS", scripts);
    const bool slide = m_nAnimation == 1;
    if (slide)
        ExtractResourceFile(kTransitionFile, u"JS", scripts);

    // A linked file never takes the place of one of the page's own: the
    // scripts written above and the files the host is asked to supply,
    // which it places by their extension as well.
    const auto placeOf = [this](const WCHAR* name) {
        CString place = GetPublishSubFolder(name);
        if (!place.IsEmpty())
            place += kPathSeparator;
        return place + name;
    };
    const CString jquery = placeOf(kJqueryFile);
    const CString iconFont = HasIcon(m_items) ? placeOf(kIconFontFile) : CString();
    const auto isPagesOwn = [&](const CString& place) {
        return place == scriptFolder + kCollapseFile || (slide && place == scriptFolder + kTransitionFile) ||
               place == jquery || place == iconFont;
    };

    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        const CMenuBarItemArray& links = m_items[i].m_children;
        for (INT_PTR j = 0; j < links.GetSize(); ++j) {
            const CString& url = links[j].m_strUrl;
            if (!IsFileLink(url.View()))
                continue;
            const CString source = url.Mid(kFileSchemeLength);
            const CString fileName = ExtractFileName(source);
            if (!IsPlainFileName(fileName))
                continue;
            const CString subFolder = PrepareImagesFolder(publishFolder, source);
            if (isPagesOwn(subFolder + fileName))
                continue;
            ReplaceFileWithCopy(OpenSubFolder(site, subFolder.ToUtf8(), false), fileName.ToUtf8(), source.ToUtf8());
        }
    }
    return 1;
}

void CSitoraExtension::IncludeResource(CStringArray& files)
{
    AddUnique(files, kJqueryFile);
    if (HasIcon(m_items))
        AddUnique(files, kIconFontFile);
}

void CSitoraExtension::IncludeFonts(CStringArray& fonts)
{
    AddUnique(fonts, m_strFontName);
}
