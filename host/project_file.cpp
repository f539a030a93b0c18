#include "host/project_file.h"

#include "host/file_access.h"
#include "platform/archive.h"
#include "platform/file.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <thread>

namespace halyard::host {

namespace {

// A file the host opened itself, read through the archive.
class OpenedFile : public CFile {
public:
    OpenedFile(int fd, const std::string& path)
    {
        m_hFile = fd;
        m_strFileName = CString::FromUtf8(path);
    }
};

// Hands what the archive stores to the file being written.
class SinkFile : public CFile {
public:
    explicit SinkFile(const ByteSink& sink) : m_sink(sink) {}
    void Write(const void* buffer, UINT count) override
    {
        m_sink(static_cast<const char*>(buffer), count);
        m_nWritten += count;
    }
    ULONGLONG GetPosition() const override { return m_nWritten; }
    ULONGLONG GetLength() const override { return m_nWritten; }
    void Flush() override {}
    void Close() override {}

private:
    const ByteSink& m_sink;
    ULONGLONG m_nWritten = 0;
};

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// The project file opened (and locked, for a writer), the path it was
// found at, and what it was when its record was read.
struct ProjectEdit::Held {
    Descriptor fd;
    std::string target;
    bool loaded = false;
    struct stat loadedAs {};
};

namespace {

constexpr auto kWaitStep = std::chrono::milliseconds(50);

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the exclusive lock, waiting as wait says while another halyard
// holds it.
void LockForWriting(const Descriptor& fd, const std::string& path, const LockWait& wait)
{
    const auto start = std::chrono::steady_clock::now();
    const LockWait step = wait ? wait : WaitOnTerminal(path);
    for (;;) {
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0)
            return;
        if (errno == EINTR)
            continue;
        // A file system without locks still lets the file be used.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
            return;
        if (errno != EWOULDBLOCK)
            throw FileError(path, std::strerror(errno));
        step(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    }
}

// Opens the project file (a link's target); a writer then takes the lock.
// Writers replace the file by renaming a new one over it, so the lock is
// only good while the path still names the file that was locked; otherwise
// the file that replaced it is opened and locked instead. Throws FileError.
std::unique_ptr<ProjectEdit::Held> OpenHeld(const std::string& path, bool writing, const LockWait& wait)
{
    if (path.empty())
        throw ProjectError("an empty path names no file");
    for (;;) {
        auto held = std::make_unique<ProjectEdit::Held>();
        held->target = ProjectTarget(path);
        std::string problem;
        held->fd = OpenRegularFile(held->target, problem);
        if (!held->fd.IsOpen())
            throw FileError(path, problem);
        if (!writing)
            return held;
        LockForWriting(held->fd, path, wait);
        struct stat opened {};
        struct stat named {};
        if (::fstat(held->fd.Get(), &opened) == 0 && ::stat(held->target.c_str(), &named) == 0 &&
            SameFile(opened, named))
            return held;
    }
}

// Refuses a store into a file that is no longer the one that was read.
void CheckStillTheFileRead(const ProjectEdit::Held& held, const std::string& path)
{
    struct stat now {};
    if (::fstat(held.fd.Get(), &now) != 0)
        throw FileError(path, std::strerror(errno));
    struct stat named {};
    struct stat target {};
    if (::stat(path.c_str(), &named) != 0 || !SameFile(named, now) || ::lstat(held.target.c_str(), &target) != 0 ||
        !S_ISREG(target.st_mode) || !SameFile(target, now))
        throw FileError(path, "no longer names the file that was opened (it was moved, deleted, replaced or made "
                              "a link meanwhile); nothing was written");
    if (held.loaded && (now.st_size != held.loadedAs.st_size || now.st_mtim.tv_sec != held.loadedAs.st_mtim.tv_sec ||
                        now.st_mtim.tv_nsec != held.loadedAs.st_mtim.tv_nsec))
        throw FileError(path, "was changed by another program since it was opened; nothing was written");
}

void RefuseIfNotWritable(const std::string& path)
{
    if (const std::string reason = WhyNotWritable(path); !reason.empty())
        throw FileError(path, reason + "; it is left as it was");
}

LoadResult LoadFrom(CSitoraExtension& object, const Descriptor& fd, const std::string& path)
{
    try {
        const int reading = ::dup(fd.Get());
        if (reading < 0)
            throw FileError(path, std::strerror(errno));
        OpenedFile file(reading, path);
        CArchive archive(&file, CArchive::load);
        object.Serialize(archive);
        return LoadResult{archive.GetRemainingLength()};
    } catch (const CFileException& error) {
        throw ProjectError(error.GetErrorMessage().ToUtf8());
    } catch (const CArchiveException& error) {
        if (error.m_cause == CArchiveException::endOfFile)
            throw ProjectError(path + ": not a complete menu record: it ends at byte " +
                               std::to_string(error.m_nOffset));
        throw ProjectError(path + ": the menu record cannot be read");
    } catch (const std::bad_alloc&) {
        throw ProjectError(path + ": not enough memory to read the menu record");
    }
}

void StoreTo(CSitoraExtension& object, const std::string& target, const std::string& path)
{
    try {
        WriteFileAt(
            target,
            [&object](const ByteSink& sink) {
                SinkFile file(sink);
                CArchive archive(&file, CArchive::store);
                object.Serialize(archive);
                archive.Close();
            },
            FileKind::kProject);
    } catch (const FileError& error) {
        // Named as the user named it, not by the link's target.
        throw FileError(path, error.Reason());
    } catch (const CArchiveException&) {
        throw ProjectError(path + ": the menu record cannot be written");
    }
}

} // namespace

LoadResult LoadProject(CSitoraExtension& object, const std::string& path)
{
    const auto held = OpenHeld(path, false, {});
    return LoadFrom(object, held->fd, path);
}

std::string WaitingMessage(const std::string& path)
{
    return "waiting for " + path + ", which is open in the menu editor\u2026";
}

LockWait WaitOnTerminal(const std::string& path)
{
    return [path, told = false](std::chrono::milliseconds waited) mutable {
        if (!told && waited >= kWaitBeforeTelling) {
            told = true;
            std::cerr << "halyard: " << WaitingMessage(path) << std::endl;
        }
        std::this_thread::sleep_for(kWaitStep);
    };
}

std::string WhyNotWritable(const std::string& path)
{
    const std::string target = ProjectTarget(path);
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    // The effective user, as an open for writing is judged: root may write
    // a file of mode 444, nobody may write on a read-only mount.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0)
        return {};
    const int error = errno;
    if (error == EROFS)
        return "on a read-only file system";
    return std::string("not writable for you (") + std::strerror(error) + ")";
}

void StoreProject(CSitoraExtension& object, const std::string& path, const LockWait& wait)
{
    if (path.empty())
        throw ProjectError("an empty path names no file");
    const std::string target = ProjectTarget(path);
    // Replacing a file needs no right to read it, so a file that cannot be
    // opened to be locked is replaced all the same.
    std::unique_ptr<ProjectEdit::Held> held;
    if (IsRegularFile(target)) {
        try {
            held = OpenHeld(path, true, wait);
        } catch (const FileError&) {
        }
    }
    RefuseIfNotWritable(path);
    StoreTo(object, held ? held->target : target, path);
}

ProjectEdit::ProjectEdit(const std::string& path, const LockWait& wait)
    : m_path(path), m_held(OpenHeld(path, true, wait))
{
}

ProjectEdit::~ProjectEdit() = default;

LoadResult ProjectEdit::Load(CSitoraExtension& object)
{
    const LoadResult result = LoadFrom(object, m_held->fd, m_path);
    m_held->loaded = ::fstat(m_held->fd.Get(), &m_held->loadedAs) == 0;
    return result;
}

void ProjectEdit::Store(CSitoraExtension& object)
{
    CheckStillTheFileRead(*m_held, m_path);
    RefuseIfNotWritable(m_path);
    StoreTo(object, m_held->target, m_path);
}

bool ProjectEdit::Holds(const std::string& path) const
{
    struct stat held {};
    struct stat named {};
    return ::fstat(m_held->fd.Get(), &held) == 0 && ::stat(path.c_str(), &named) == 0 && SameFile(held, named);
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && SameFile(first, second);
}

} // namespace halyard::host
