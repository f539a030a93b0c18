// A project file as the host keeps it here: exactly one menu record as the
// object stores it, nothing before or after.
#pragma once

#include "core/sitora_extension.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace halyard::host {

// A failure that the user sees as one sentence naming the file.
class ProjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LoadResult {
    // Bytes after the complete record, which loading leaves unread.
    std::uint64_t trailingBytes = 0;
};

// Loads the record into the object, as the host does when a project opens.
// Throws ProjectError for a missing or unreadable file, for anything that
// is not a regular file, for a record that ends early (naming the byte
// offset at which it ended) and when memory runs out. The file is locked
// for reading meanwhile, so that no edit replaces it half-way.
LoadResult LoadProject(CSitoraExtension& object, const std::string& path);

// Stores the object's record, as the host does when it saves. The record is
// written beside the target under a temporary name and then renamed over
// it, so a failed write leaves any earlier file as it was; the file
// replaced keeps its mode, and a path that is a link to a file writes that
// file. An existing file is locked for the write.
void StoreProject(CSitoraExtension& object, const std::string& path);

// A project file held for a read-modify-write: opened and locked against
// every other reader and writer of the halyard program until it goes, so
// that two edits at once both land.
class ProjectEdit {
public:
    explicit ProjectEdit(const std::string& path);
    ProjectEdit(const ProjectEdit&) = delete;
    ProjectEdit& operator=(const ProjectEdit&) = delete;
    ~ProjectEdit();

    LoadResult Load(CSitoraExtension& object);
    void Store(CSitoraExtension& object);

    // The open, locked file and the path it was found at.
    struct Held;

private:
    std::string m_path;
    std::unique_ptr<Held> m_held;
};

// Whether two paths name one existing file.
bool IsSameFile(const std::string& a, const std::string& b);

} // namespace halyard::host
