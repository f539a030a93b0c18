// Free helpers for the files of a published page: file names and folders of
// local paths, the rewriting of "file://" links into site-relative addresses,
// and the writing of the module's own resource files. Local paths use
// kPathSeparator unless a caller names another separator (a Windows path
// uses the backslash).
#pragma once

#include "platform/collections.h"
#include "platform/cstring.h"

#include <functional>

constexpr WCHAR kPathSeparator = u'/';

// The text after the last separator, or the whole path when it has none.
CString ExtractFileName(const WCHAR* path, WCHAR separator = kPathSeparator);

// Creates every folder along the path: the text before each separator at
// position 1 or later, then the whole path. Folders that exist or cannot be
// made are passed over; answers whether the last creation succeeded.
bool CreateFolderPath(const WCHAR* path, WCHAR separator = kPathSeparator);

// Writes the module resource of that name and type into the folder, under
// its name in lower case. Answers 1 when written or when there is no such
// resource, 0 when the file cannot be written.
int ExtractResourceFile(const WCHAR* name, const WCHAR* type, const WCHAR* folder,
                        WCHAR separator = kPathSeparator);

// Appends text unless an element equal to it (exactly, case included) is present.
void AddUnique(CStringArray& list, const CString& text);

// Whether a configured publish subfolder stays inside the publish folder:
// one or more plain folder names joined by "/", none of them empty, "." or
// "..", and no backslash, colon, control character or markup character in
// it. Anything else could place files elsewhere or break the page's tags.
bool IsSafeSubFolder(const CString& subFolder);

// Whether a file name can be placed in a folder as it is: not empty, not
// "." or "..", and free of both separators.
bool IsPlainFileName(const CString& name);

// The link with its "file://" folder part turned into a site-relative one:
// from the first "file://" through the last separator after it, each
// occurrence of that text becomes "./", or "./" + subfolder + "/" when
// subFolder() answers one. A link without such a folder part comes back
// unchanged, and subFolder is then not asked.
CString RewriteFileLink(const WCHAR* url, const std::function<CString()>& subFolder,
                        WCHAR separator = kPathSeparator);
