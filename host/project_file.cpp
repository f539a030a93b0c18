#include "host/project_file.h"

#include "host/file_access.h"
#include "platform/archive.h"
#include "platform/file.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <new>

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

// The project file opened and locked, and the path it was found at.
struct ProjectEdit::Held {
    Descriptor fd;
    std::string target;
};

namespace {

// Opens the project file (a link's target) and waits for a lock on it:
// shared to read, exclusive to read and replace it. Writers replace the
// file by renaming a new one over it, so the lock is only good while the
// path still names the file that was locked; otherwise the file that
// replaced it is opened and locked instead. Throws FileError.
std::unique_ptr<ProjectEdit::Held> OpenLocked(const std::string& path, int operation)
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
        int locked = 0;
        while ((locked = ::flock(held->fd.Get(), operation)) != 0 && errno == EINTR) {
        }
        // A file system without locks still lets the file be used.
        if (locked != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != EINVAL)
            throw FileError(path, std::strerror(errno));
        struct stat opened {};
        struct stat named {};
        if (::fstat(held->fd.Get(), &opened) == 0 && ::stat(held->target.c_str(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
            return held;
    }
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
    const auto held = OpenLocked(path, LOCK_SH);
    return LoadFrom(object, held->fd, path);
}

void StoreProject(CSitoraExtension& object, const std::string& path)
{
    if (path.empty())
        throw ProjectError("an empty path names no file");
    const std::string target = ProjectTarget(path);
    // Replacing a file needs no right to read it, so a file that cannot be
    // opened to be locked is replaced all the same.
    std::unique_ptr<ProjectEdit::Held> held;
    if (IsRegularFile(target)) {
        try {
            held = OpenLocked(path, LOCK_EX);
        } catch (const FileError&) {
        }
    }
    StoreTo(object, held ? held->target : target, path);
}

ProjectEdit::ProjectEdit(const std::string& path) : m_path(path), m_held(OpenLocked(path, LOCK_EX)) {}

ProjectEdit::~ProjectEdit() = default;

LoadResult ProjectEdit::Load(CSitoraExtension& object)
{
    return LoadFrom(object, m_held->fd, m_path);
}

void ProjectEdit::Store(CSitoraExtension& object)
{
    StoreTo(object, m_held->target, m_path);
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace halyard::host
