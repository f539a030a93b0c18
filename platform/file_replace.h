// Files written into a folder without trusting what the folder already
// holds. Folders below a trusted one are opened a component at a time and
// never through a symbolic link; a file is written to a new temporary file,
// created exclusively under an unpredictable name beside its target, and
// then renamed over the target. Whatever sat at the target's name (a file,
// a symbolic link, a FIFO) is replaced, never followed or opened, and a
// write that fails half-way leaves it as it was.
//
// Failures answer the errno value, as the module's own file work is silent
// and only needs to know whether it may go on.
#pragma once

#include "platform/file_descriptor.h"

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

// An open folder, closed when it goes.
using FolderHandle = CFileDescriptor;

// Opens the folder at path, links followed: a folder the caller names
// itself. Not open on failure, with errno set.
FolderHandle OpenFolder(const std::string& path);

// Opens the folder at relative ("a/b", or empty for the folder itself)
// below folder, one component at a time, never following a symbolic link;
// with create, missing components are made. A component that is a link or
// not a folder fails with ELOOP or ENOTDIR. Not open on failure, with errno
// set.
FolderHandle OpenSubFolder(const FolderHandle& folder, std::string_view relative, bool create);

// Writes every byte or answers the errno value.
int WriteAll(int descriptor, const void* data, size_t size);

// Replaces the file name in folder with what write puts into the
// descriptor it is given (answering 0 or an errno value; an exception it
// throws removes the temporary and passes on). The temporary is created
// with mode (before the umask). The new file is flushed to the disk before
// the rename, so that a disk that fills up late is still noticed. Answers
// 0 or the errno value.
int ReplaceFile(const FolderHandle& folder, const std::string& name, const std::function<int(int)>& write,
                mode_t mode = 0666);

// Replaces the file name in folder with a copy of the regular file at
// source (links followed: the caller chose it), read in blocks. A source
// that is not a regular file fails with EISDIR for a folder and EINVAL for
// anything else (a FIFO is never waited on).
int ReplaceFileWithCopy(const FolderHandle& folder, const std::string& name, const std::string& source);
