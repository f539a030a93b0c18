// A project file as the host keeps it here: exactly one menu record as the
// object stores it, nothing before or after.
#pragma once

#include "core/sitora_extension.h"

#include <cstdint>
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
// Throws ProjectError for a missing or unreadable file and for a record that
// ends early (naming the byte offset at which it ended).
LoadResult LoadProject(CSitoraExtension& object, const std::string& path);

// Stores the object's record, as the host does when it saves. The record is
// written beside the target under a temporary name and then renamed over
// it, so a failed write leaves any earlier file as it was.
void StoreProject(CSitoraExtension& object, const std::string& path);

} // namespace halyard::host
