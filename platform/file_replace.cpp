/*
 * Replaces files by writing the new content under a temporary name in the same folder and renaming
 * it over the target, so the old content stays under its name until the new one is complete.
 * Folders are held as open descriptors and names are resolved relative to them.
 * ReplaceFileWithCopy supplies ReplaceFile with a callback that copies through WriteAll. These
 * three return 0 or an errno value, while the folder functions return a handle that is not open
 * and leave the reason in errno.
 */
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace {

// Room for the name's ".tmp-" and sixteen hexadecimal digits within the
// 255 bytes a name may take.
constexpr size_t kTemporaryStemLength = 200;
constexpr int kTemporaryAttempts = 64;

std::string RandomSuffix()
{
    unsigned long long bits = 0;
    if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
        // Without the system's randomness, the exclusive creation still
        // keeps a planted name from being used; only guessing gets easier.
        bits = static_cast<unsigned long long>(::getpid()) * 0x9E3779B97F4A7C15ull ^
               static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&bits));
    }
    // Sixteen digits, padded with zeros, and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", bits);
    return text;
}

void CloseKeepingErrno(int descriptor)
{
    const int saved = errno;
    ::close(descriptor);
    errno = saved;
}

} // namespace

FolderHandle OpenFolder(const std::string& path)
{
    return FolderHandle(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Walks relative one component at a time, making absent folders if create is set. Empty components
// are skipped, so "a//b/" opens the same folder as "a/b", and an empty path gives a duplicate of
// folder. O_NOFOLLOW makes a component that is a symbolic link fail.
FolderHandle OpenSubFolder(const FolderHandle& folder, std::string_view relative, bool create)
{
    if (!folder.IsOpen()) {
        errno = EBADF;
        return FolderHandle();
    }
    FolderHandle current(::dup(folder.Get()));
    size_t start = 0;
    while (current.IsOpen() && start < relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos)
            end = relative.size();
        const std::string component(relative.substr(start, end - start));
        start = end + 1;
        if (component.empty())
            continue;
        // An existing entry is accepted here; the openat below fails if it is not a folder.
        if (create && ::mkdirat(current.Get(), component.c_str(), 0777) != 0 && errno != EEXIST)
            return FolderHandle();
        // The next folder is opened before the assignment closes the one it is relative to.
        current = FolderHandle(
            ::openat(current.Get(), component.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return current;
}

int WriteAll(int descriptor, const void* data, size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // A write may take only part of the block, so the loop goes on with the rest.
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return 0;
}

// The callback returns 0 or an errno value and must leave the descriptor open, since it is closed
// here. The new file gets mode, reduced by the process's umask, not the permissions of the file it
// replaces.
int ReplaceFile(const FolderHandle& folder, const std::string& name, const std::function<int(int)>& write,
                mode_t mode)
{
    if (!folder.IsOpen())
        return EBADF;
    // A 230-byte name gives a temporary name of 200 + 5 + 16 = 221 bytes; the rename still uses
    // the full name.
    const std::string stem = name.substr(0, kTemporaryStemLength) + ".tmp-";
    std::string temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < kTemporaryAttempts && descriptor < 0; ++attempt) {
        temporary = stem + RandomSuffix();
        descriptor = ::openat(folder.Get(), temporary.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // Only a name collision is worth another random suffix.
        if (descriptor < 0 && errno != EEXIST)
            return errno;
    }
    if (descriptor < 0)
        return EEXIST;

    int error = 0;
    try {
        error = write(descriptor);
    } catch (...) {
        ::close(descriptor);
        ::unlinkat(folder.Get(), temporary.c_str(), 0);
        throw;
    }
    // The data is synced before the rename, so that the name does not come to stand for content
    // not yet on disk. EINVAL means that the descriptor does not support syncing.
    if (error == 0 && ::fsync(descriptor) != 0 && errno != EINVAL)
        error = errno;
    if (::close(descriptor) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::renameat(folder.Get(), temporary.c_str(), folder.Get(), name.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlinkat(folder.Get(), temporary.c_str(), 0);
    return error;
}

int ReplaceFileWithCopy(const FolderHandle& folder, const std::string& name, const std::string& source)
{
    // O_NONBLOCK keeps the open from waiting for a writer when source is a FIFO, which the
    // regular-file check then refuses.
    const int input = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (input < 0)
        return errno;
    struct stat info {};
    if (::fstat(input, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        CloseKeepingErrno(input);
        return error;
    }
    // The source may be the very file being replaced: its open descriptor still reads the old
    // content, and the copy goes to a different file.
    const int error = ReplaceFile(folder, name, [input](int output) {
        char block[1 << 16];
        for (;;) {
            const ssize_t got = ::read(input, block, sizeof block);
            if (got == 0)
                return 0;
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            if (const int error = WriteAll(output, block, static_cast<size_t>(got)))
                return error;
        }
    });
    ::close(input);
    return error;
}
