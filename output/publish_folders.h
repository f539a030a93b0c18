// The host's publish folder list: entries "ext|subfolder" that name the
// subfolder of the publish folder where files of each extension go. The
// module places its files by these rules, and the halyard program places
// the files it supplies by the same ones.
#pragma once

#include "platform/collections.h"
#include "platform/cstring.h"

// Whether a configured publish subfolder stays inside the publish folder:
// one or more plain folder names joined by "/", none of them empty, "." or
// "..", and no backslash, colon, control character or markup character in
// it. Anything else could place files elsewhere or break the page's tags.
bool IsSafeSubFolder(const CString& subFolder);

// An entry's fields: the text before the first "|", and the text between
// the first and the second "|" (or the end); without a "|" the whole entry
// is the extension and the subfolder is empty.
void SplitFolderEntry(const CString& entry, CString& extension, CString& subFolder);

// The extension of the last path component ("/" and "\" both end a folder
// name) without its dot, in lower case. False when the name has no dot at
// all ("x." has the empty extension).
bool FindExtension(const CString& path, CString& extension);

// The subfolder that the list assigns to the file at path: its extension is
// compared with each entry's in lower case, and the last match decides.
// Empty when the file has no extension, no entry matches, or the subfolder
// is not safe. The subfolder is answered in lower case.
CString SubFolderForFile(const CStringArray& folders, const CString& path);
