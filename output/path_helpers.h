// Free helpers for the files of a published page: file names and folders of
// local paths, the rewriting of "file://" links into site-relative addresses,
// and the writing of the module's own resource files. Local paths use
// kPathSeparator unless a caller names another separator (a Windows path
// uses the backslash).
#pragma once

#include "platform/collections.h"
#include "platform/cstring.h"
#include "platform/file_replace.h"

#include <functional>
#include <string_view>

constexpr WCHAR kPathSeparator = u'/';

// The text after the last separator, or the whole path when it has none.
CString ExtractFileName(const WCHAR* path, WCHAR separator = kPathSeparator);

// Creates every folder along the path: the text before each separator at
// position 1 or later, then the whole path. Folders that exist or cannot be
// made are passed over; answers whether the last creation succeeded.
bool CreateFolderPath(const WCHAR* path, WCHAR separator = kPathSeparator);

// Writes the module resource of that name and type into the folder, under
// its name in lower case. Answers 1 when written or when there is no such
// resource, 0 when the file cannot be written. The folder is the caller's
// and is opened as it is named; a file, link or FIFO at the file's name is
// replaced, never written through.
int ExtractResourceFile(const WCHAR* name, const WCHAR* type, const WCHAR* folder,
                        WCHAR separator = kPathSeparator);
// The same into a folder already opened.
int ExtractResourceFile(const WCHAR* name, const WCHAR* type, const FolderHandle& folder);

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

// Whether the link is a local file link: it begins with "file://" (case
// included). An address that only holds the text somewhere else, such as
// a web address whose query names a file, is not.
bool IsFileLink(std::u16string_view url);

// A local file link turned into a site-relative address: "./", then
// subFolder() and "/" when it answers a subfolder, then the file name (the
// text after the last separator). A link that is no file link, or has no
// separator after "file://", comes back unchanged, and subFolder is then
// not asked. The subfolder's segments and the file name are
// percent-encoded, so that the address leads to the file whatever its name.
CString RewriteFileLink(const WCHAR* url, const std::function<CString()>& subFolder,
                        WCHAR separator = kPathSeparator);

// Appends a relative path ("a/b/name") as a URL path: each segment
// percent-encoded, the "/" between segments kept. Every character outside
// the unreserved set of RFC 3986 (letters, digits, "-", ".", "_", "~") is
// written as the "%XX" of each byte of its UTF-8 form; a lone surrogate
// stands for U+FFFD.
void AppendUrlPath(CString& address, std::u16string_view path);
