// How the host reads and writes files, on a file system that may hold
// planted links and FIFOs:
//
// - An input that is read whole is a regular file of bounded size; a FIFO,
//   a device or a folder is refused without being waited on.
// - Every file is written to a new temporary file, created exclusively
//   under an unpredictable name in its target's folder, and then renamed
//   over the target. Whatever sat at the target's name (a file, a link, a
//   FIFO) is replaced, never followed or opened, and a write that fails
//   half-way leaves it as it was.
// - Folders below a publish folder are opened a component at a time, never
//   through a link.
#pragma once

#include "host/project_error.h"
#include "platform/file_replace.h"

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace halyard::host {

// The most an input that is read whole may hold.
inline constexpr std::uint64_t kLargestWholeFile = 256ull << 20;

// A failure of one file: what() is "PATH: REASON".
class FileError : public ProjectError {
public:
    FileError(std::string path, std::string reason);
    // "cannot read PATH: REASON".
    static FileError Reading(const std::string& path, const std::string& reason);
    const std::string& Path() const { return m_path; }
    const std::string& Reason() const { return m_reason; }

private:
    std::string m_path;
    std::string m_reason;
};

// An open file descriptor, closed when it goes.
using Descriptor = CFileDescriptor;

// Opens a regular file for reading, links followed. Anything else fails
// without blocking: a folder with "Is a directory", a FIFO, device or
// socket with "not a regular file". Not open on failure, with the reason
// in problem.
Descriptor OpenRegularFile(const std::string& path, std::string& problem);

// Reads the whole regular file, at most limit bytes; answers false with the
// reason in problem.
bool ReadWholeFile(const std::string& path, std::uint64_t limit, std::string& bytes, std::string& problem);
// The same, throwing FileError "cannot read PATH: REASON".
std::string ReadWholeFile(const std::string& path, std::uint64_t limit = kLargestWholeFile);

// A folder to write into, opened once. Its path is kept for messages.
class OutputFolder {
public:
    // The folder as the user named it (links followed), made with its
    // parents when create is set and it is missing. Throws FileError.
    static OutputFolder Open(const std::string& path, bool create);
    // The subfolder relative ("a/b", or empty for this folder) below this
    // one, made where missing, never through a link. A component that is a
    // link or no folder throws FileError naming it.
    OutputFolder Sub(const std::string& relative) const;

    int Get() const { return m_fd.Get(); }
    const FolderHandle& Handle() const { return m_fd; }
    const std::string& Path() const { return m_path; }
    // The path of a name in this folder, for messages.
    std::string PathOf(const std::string& name) const;

private:
    OutputFolder(Descriptor fd, std::string path) : m_fd(std::move(fd)), m_path(std::move(path)) {}

    Descriptor m_fd;
    std::string m_path;
};

// Receives the bytes of a file being written; throws on failure.
using ByteSink = std::function<void(const char* data, size_t size)>;
// Writes a file's bytes into the sink it is given.
using ByteProducer = std::function<void(const ByteSink& sink)>;

enum class FileKind {
    // A file the program makes (a page, a picture): replaced as it stands.
    kOutput,
    // A project file the user edits: a path that is a link to an existing
    // file is written at the link's target, the mode (and, where allowed,
    // owner and group) of the file replaced are kept, and the new file's
    // folder entry is flushed to the disk too.
    kProject,
};

// Opens source at once (throwing FileError "cannot read SOURCE: REASON");
// the producer then copies it in blocks, so that a file of any size takes
// little memory.
ByteProducer CopyOfFile(const std::string& source);

// Whether the file name in folder (not followed if it is a link) is a
// regular file with the same bytes as the regular file at source, compared
// block by block; false when either cannot be read.
bool HoldsSameBytes(const OutputFolder& folder, const std::string& name, const std::string& source);

// Writes name into folder. Throws FileError naming the file; a name that
// is a folder fails with "Is a directory".
void WriteFileIn(const OutputFolder& folder, const std::string& name, const ByteProducer& produce);
void WriteFileIn(const OutputFolder& folder, const std::string& name, std::string_view bytes);

// Writes the file at path, into the folder that holds it.
void WriteFileAt(const std::string& path, const ByteProducer& produce, FileKind kind = FileKind::kOutput);
void WriteFileAt(const std::string& path, std::string_view bytes, FileKind kind = FileKind::kOutput);

// The path a project path is read and written at: a link to an existing
// file resolved to that file, any other path as given.
std::string ProjectTarget(const std::string& path);

} // namespace halyard::host
