// Free helpers for the files of a published page: file names and folders of
// local paths, whose folders kPathSeparator separates, and the writing of
// the module's own resource files.
#pragma once

#include "platform/collections.h"
#include "platform/cstring.h"
#include "platform/file_replace.h"

constexpr WCHAR kPathSeparator = u'/';

// The text after the last separator, or the whole path when it has none.
CString ExtractFileName(const WCHAR* path);

// Creates every folder along the path: the text before each separator at
// position 1 or later, then the whole path. Folders that exist or cannot be
// made are passed over; answers whether the last creation succeeded.
bool CreateFolderPath(const WCHAR* path);

// Writes the module resource of that name and type into the folder, under
// its name in lower case. Answers 1 when written or when there is no such
// resource, 0 when the file cannot be written. The folder is the caller's
// and is opened as it is named; a file, link or FIFO at the file's name is
// replaced, never written through.
int ExtractResourceFile(const WCHAR* name, const WCHAR* type, const WCHAR* folder);
// The same into a folder already opened.
int ExtractResourceFile(const WCHAR* name, const WCHAR* type, const FolderHandle& folder);

// Appends text unless an element equal to it (exactly, case included) is present.
void AddUnique(CStringArray& list, const CString& text);

// Whether a file name can be placed in a folder as it is: not empty, not
// "." or "..", and free of both separators.
bool IsPlainFileName(const CString& name);
