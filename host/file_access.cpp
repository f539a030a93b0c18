/*
 * Reads regular files through descriptors whose type is checked after opening, and writes by
 * giving a ByteProducer a sink that feeds a temporary file. Each write ends in WriteIn, which lets
 * ReplaceFile run the producer and put the result in place. WriteFileIn starts from an open
 * OutputFolder, while WriteFileAt first splits a path into folder and name. Failures travel as
 * errno values or as a problem text until they become a FileError, so errno has to be taken before
 * another system call can change it.
 */
#include "host/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace halyard::host {

namespace {

constexpr size_t kBlockSize = 1 << 16;

const char kNotARegularFile[] = "not a regular file (a FIFO, device or socket)";
const char kThroughALink[] = "is a symbolic link; nothing is written through it";

// An errno of 0 is told as an input/output error, so that a failure is never reported as
// "Success".
std::string Reason(int error)
{
    return std::strerror(error != 0 ? error : EIO);
}

// Reads up to size bytes; answers how many, 0 at the end, -1 on failure.
ssize_t ReadSome(int fd, char* block, size_t size)
{
    // A signal can interrupt a read before any byte arrives (EINTR); that is no failure, so the
    // read is tried again.
    for (;;) {
        const ssize_t got = ::read(fd, block, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// Reads until size bytes are there or the file ends.
ssize_t ReadFull(int fd, char* block, size_t size)
{
    size_t done = 0;
    // One read may answer fewer bytes than asked for long before the end. HoldsSameBytes needs
    // full blocks, or two equal files read in different portions would seem to differ.
    while (done < size) {
        const ssize_t got = ReadSome(fd, block + done, size - done);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

// Opens name below folder for reading, not following a link, only when it
// is a regular file.
Descriptor OpenRegularFileIn(int folder, const std::string& name)
{
    // The type is checked on the open descriptor, not on the name, so the file examined is the
    // file read. O_NONBLOCK keeps a FIFO from holding up the open until a writer comes.
    Descriptor fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return Descriptor();
    return fd;
}

// The mode of a project file being replaced, kept for its successor, and
// its owner and group where the system lets them be kept.
void TakeOver(int fd, const struct stat& replaced, const std::string& shown)
{
    // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100644
    // becomes 0644. Failing to set the mode ends the write, while failing to set the owner does
    // not.
    if (::fchmod(fd, replaced.st_mode & 07777) != 0)
        throw FileError(shown, Reason(errno));
    struct stat made {};
    if (::fstat(fd, &made) == 0 && (made.st_uid != replaced.st_uid || made.st_gid != replaced.st_gid))
        if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
            // Only the owner's group or, for root, the owner itself can be
            // given away; the file is then the writer's, as a new one is.
        }
}

// With replaced set, the new file takes over that file's mode and, where possible, its owner; null
// makes an ordinary new file. The name is used below the open folder, and shown appears only in
// messages.
void WriteIn(const FolderHandle& folder, const std::string& name, const std::string& shown, const ByteProducer& produce,
             const struct stat* replaced, bool durable)
{
    if (name.empty() || name == "." || name == "..")
        throw FileError(shown, "names a folder, not a file");
    // Refusing a folder here spares running the producer for nothing. A failing fstatat is no
    // error, since a name that does not exist yet is the usual case for a new file.
    struct stat existing {};
    if (::fstatat(folder.Get(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(existing.st_mode))
        throw FileError(shown, Reason(EISDIR));

    // The temporary of a project file stays private until it takes the
    // mode of the file it replaces.
    const mode_t mode = replaced != nullptr ? 0600 : 0666;
    const int error = ReplaceFile(
        folder, name,
        [&](int out) {
            // Errors while producing leave the callback as exceptions, which is why it answers 0
            // whenever it returns.
            produce([&](const char* data, size_t size) {
                if (const int failed = WriteAll(out, data, size))
                    throw FileError(shown, Reason(failed));
            });
            if (replaced != nullptr)
                TakeOver(out, *replaced, shown);
            return 0;
        },
        mode);
    if (error != 0)
        throw FileError(shown, Reason(error));
    if (durable)
        ::fsync(folder.Get());
}

// Holds a view, not a copy, so the bytes must outlive the producer. The callers here use it within
// the call that was handed the bytes.
ByteProducer BytesOf(std::string_view bytes)
{
    return [bytes](const ByteSink& sink) { sink(bytes.data(), bytes.size()); };
}

// Throws a plain ProjectError, as there is no path for a FileError to name.
void ThrowIfEmpty(const std::string& path, const char* what)
{
    if (path.empty())
        throw ProjectError(std::string("an empty path names no ") + what);
}

} // namespace

// The base is initialized first and only copies the two strings; moving them into the members
// before that would leave what() without its text.
FileError::FileError(std::string path, std::string reason)
    : ProjectError(path + ": " + reason), m_path(std::move(path)), m_reason(std::move(reason))
{
}

// The words become part of the stored path too: Path() then answers "cannot read a.txt", and
// Reason() the bare reason.
FileError FileError::Reading(const std::string& path, const std::string& reason)
{
    return FileError("cannot read " + path, reason);
}

Descriptor OpenRegularFile(const std::string& path, std::string& problem)
{
    if (path.empty()) {
        problem = "an empty path names no file";
        return Descriptor();
    }
    // Not blocking: opening a FIFO would wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    // When the open failed, fstat is not called, so errno still tells why the open failed.
    if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0) {
        problem = Reason(errno);
        return Descriptor();
    }
    // A folder can be opened read-only without error, so it is recognized only here.
    if (!S_ISREG(info.st_mode)) {
        problem = S_ISDIR(info.st_mode) ? Reason(EISDIR) : kNotARegularFile;
        return Descriptor();
    }
    return fd;
}

bool ReadWholeFile(const std::string& path, std::uint64_t limit, std::string& bytes, std::string& problem)
{
    const Descriptor fd = OpenRegularFile(path, problem);
    if (!fd.IsOpen())
        return false;
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        problem = Reason(errno);
        return false;
    }
    // The shift turns bytes into whole megabytes: 268435456 is told as 256 MB.
    const auto tooLarge = [&] {
        problem = "larger than " + std::to_string(limit >> 20) + " MB, the most that is read";
        return false;
    };
    if (static_cast<std::uint64_t>(info.st_size) > limit)
        return tooLarge();
    // The size only decides how much to reserve. Reading goes on until read answers 0, so a file
    // that reports size 0 but has content, as many under /proc do, is still read whole. If reading
    // fails later, bytes keeps the part read so far.
    bytes.clear();
    bytes.reserve(static_cast<size_t>(info.st_size));
    char block[kBlockSize];
    for (;;) {
        const ssize_t got = ReadSome(fd.Get(), block, sizeof block);
        if (got == 0)
            return true;
        if (got < 0) {
            problem = Reason(errno);
            return false;
        }
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + static_cast<size_t>(got) > limit)
            return tooLarge();
        bytes.append(block, static_cast<size_t>(got));
    }
}

std::string ReadWholeFile(const std::string& path, std::uint64_t limit)
{
    std::string bytes;
    std::string problem;
    if (!ReadWholeFile(path, limit, bytes, problem))
        throw FileError::Reading(path, problem);
    return bytes;
}

OutputFolder OutputFolder::Open(const std::string& path, bool create)
{
    ThrowIfEmpty(path, "folder");
    if (create) {
        std::error_code error;
        // Folders that exist already are no error here.
        fs::create_directories(path, error);
        if (error)
            throw FileError(path, error.message());
    }
    Descriptor fd = OpenFolder(path);
    if (!fd.IsOpen())
        throw FileError(path, Reason(errno));
    return OutputFolder(std::move(fd), path);
}

OutputFolder OutputFolder::Sub(const std::string& relative) const
{
    // The walk works on a duplicate, so this folder stays open and usable; an empty relative path
    // simply answers the duplicate.
    Descriptor current(::dup(m_fd.Get()));
    if (!current.IsOpen())
        throw FileError(m_path, Reason(errno));
    std::string shown = m_path;
    size_t start = 0;
    while (start < relative.size()) {
        // Without a further slash find answers npos, which min turns into the length. For "a/b"
        // the first round takes "a" and sets start to 2; the second takes "b" and sets start to 4,
        // past the end. Empty components, as in "a//b" or "/a", are skipped, so a leading slash
        // still stays below this folder.
        const size_t slash = std::min(relative.find('/', start), relative.size());
        const std::string component = relative.substr(start, slash - start);
        start = slash + 1;
        if (component.empty())
            continue;
        shown += "/" + component;
        if (component == "." || component == "..")
            throw FileError(shown, "leads out of the folder");
        Descriptor next = OpenSubFolder(current, component, true);
        if (!next.IsOpen()) {
            // Saved first because the fstatat below may change errno. That call only finds out
            // whether a link was the cause, to give a clearer message.
            const int error = errno;
            struct stat info {};
            if (::fstatat(current.Get(), component.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
                throw FileError(shown, kThroughALink);
            throw FileError(shown, Reason(error));
        }
        current = std::move(next);
    }
    return OutputFolder(std::move(current), shown);
}

// Avoids a doubled slash: "site" and "a.css" give "site/a.css", "/" gives "/a.css", and an empty
// path gives the bare name.
std::string OutputFolder::PathOf(const std::string& name) const
{
    return m_path.empty() || m_path.back() == '/' ? m_path + name : m_path + "/" + name;
}

ByteProducer CopyOfFile(const std::string& source)
{
    std::string problem;
    // Copies of a std::function must share the one descriptor, hence the shared pointer. They
    // share its read position too, so the producer delivers the bytes once; a second run would
    // start at the end.
    auto fd = std::make_shared<Descriptor>(OpenRegularFile(source, problem));
    if (!fd->IsOpen())
        throw FileError::Reading(source, problem);
    return [fd, source](const ByteSink& sink) {
        char block[kBlockSize];
        for (;;) {
            const ssize_t got = ReadSome(fd->Get(), block, sizeof block);
            if (got == 0)
                return;
            if (got < 0)
                throw FileError::Reading(source, Reason(errno));
            sink(block, static_cast<size_t>(got));
        }
    };
}

bool HoldsSameBytes(const OutputFolder& folder, const std::string& name, const std::string& source)
{
    std::string problem;
    const Descriptor a = OpenRegularFile(source, problem);
    const Descriptor b = OpenRegularFileIn(folder.Get(), name);
    struct stat infoA {};
    struct stat infoB {};
    // Files of different size are told apart without reading any of them.
    if (!a.IsOpen() || !b.IsOpen() || ::fstat(a.Get(), &infoA) != 0 || ::fstat(b.Get(), &infoB) != 0 ||
        infoA.st_size != infoB.st_size)
        return false;
    auto blockA = std::make_unique<char[]>(kBlockSize);
    auto blockB = std::make_unique<char[]>(kBlockSize);
    for (;;) {
        const ssize_t gotA = ReadFull(a.Get(), blockA.get(), kBlockSize);
        const ssize_t gotB = ReadFull(b.Get(), blockB.get(), kBlockSize);
        // The test for a negative count comes first, so memcmp never gets one as its length.
        // Counts that differ mean that a file changed its length since fstat.
        if (gotA < 0 || gotA != gotB || std::memcmp(blockA.get(), blockB.get(), static_cast<size_t>(gotA)) != 0)
            return false;
        // Both files ended together with no difference found; two empty files get here in the
        // first round.
        if (gotA == 0)
            return true;
    }
}

void WriteFileIn(const OutputFolder& folder, const std::string& name, const ByteProducer& produce)
{
    WriteIn(folder.Handle(), name, folder.PathOf(name), produce, nullptr, false);
}

void WriteFileIn(const OutputFolder& folder, const std::string& name, std::string_view bytes)
{
    WriteFileIn(folder, name, BytesOf(bytes));
}

std::string ProjectTarget(const std::string& path)
{
    struct stat info {};
    // A path that does not exist or is no link needs no resolving. For a link, realpath follows
    // the whole chain, not just one step.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr || ::stat(resolved, &info) != 0 || !S_ISREG(info.st_mode))
        return path; // a link to nothing, or to no file, is itself replaced
    return resolved;
}

void WriteFileAt(const std::string& path, const ByteProducer& produce, FileKind kind)
{
    ThrowIfEmpty(path, "file");
    const std::string target = kind == FileKind::kProject ? ProjectTarget(path) : path;
    // Splits at the last slash: "a/b.x" gives folder "a" and name "b.x", "b.x" gives ".", and
    // "/b.x" gives "/". A path ending in a slash leaves an empty name, which is refused below.
    const size_t slash = target.rfind('/');
    const std::string folderPath = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty())
        throw FileError(path, "names a folder, not a file");
    const FolderHandle folder = OpenFolder(folderPath);
    if (!folder.IsOpen())
        throw FileError(path, Reason(errno));
    // Only a regular file hands on its mode and owner. Where nothing exists, or a link that
    // ProjectTarget left unresolved, the file is made like a new one. Messages name the path as
    // given, not the link's target.
    struct stat replaced {};
    const bool keep = kind == FileKind::kProject &&
                      ::fstatat(folder.Get(), name.c_str(), &replaced, AT_SYMLINK_NOFOLLOW) == 0 &&
                      S_ISREG(replaced.st_mode);
    WriteIn(folder, name, path, produce, keep ? &replaced : nullptr, kind == FileKind::kProject);
}

void WriteFileAt(const std::string& path, std::string_view bytes, FileKind kind)
{
    WriteFileAt(path, BytesOf(bytes), kind);
}

} // namespace halyard::host
