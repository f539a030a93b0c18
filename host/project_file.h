// A project file as the host keeps it here: exactly one menu record as the
// object stores it, nothing before or after.
#pragma once

#include "core/sitora_extension.h"
#include "host/project_error.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace halyard::host {

struct LoadResult {
    // Bytes after the complete record, which loading leaves unread.
    std::uint64_t trailingBytes = 0;
};

// Loads the record into the object, as the host does when a project opens.
// Throws ProjectError for a missing or unreadable file, for anything that
// is not a regular file, for a record that ends early (naming the byte
// offset at which it ended) and when memory runs out. No lock is taken:
// every writer replaces the file whole by a rename, so the open file holds
// the old record or the new one, and a reader never waits for an editor.
LoadResult LoadProject(CSitoraExtension& object, const std::string& path);

// One step of waiting for a project file that another halyard holds:
// pauses for about 50 ms; waited is the time waited so far.
using LockWait = std::function<void(std::chrono::milliseconds waited)>;
// How long a wait goes on before it is told.
inline constexpr std::chrono::milliseconds kWaitBeforeTelling{500};
// The wait of a command on the terminal: after half a second it says once
// that it is waiting and for what.
LockWait WaitOnTerminal(const std::string& path);
// "waiting for FILE, which is open in the menu editor…"
std::string WaitingMessage(const std::string& path);

// Why the user may not replace the existing file at path (a link's target),
// judged as the kernel judges an open of it for writing by the effective
// user: its permission bits, owner and group, a read-only mount ("not
// writable for you (Permission denied)"). Empty when it may be written or
// does not exist.
std::string WhyNotWritable(const std::string& path);

// Stores the object's record, as the host does when it saves. The record is
// written beside the target under a temporary name and then renamed over
// it, so a failed write leaves any earlier file as it was; the file
// replaced keeps its mode, and a path that is a link to a file writes that
// file. An existing file is locked for the write, and refused, before
// anything is written, when WhyNotWritable has a reason.
void StoreProject(CSitoraExtension& object, const std::string& path, const LockWait& wait = {});

// A project file held for a read-modify-write: opened and locked against
// every other writer of the halyard program until it goes, so that two
// edits at once both land.
class ProjectEdit {
public:
    // Waits for the lock as wait says (on the terminal when empty).
    explicit ProjectEdit(const std::string& path, const LockWait& wait = {});
    ProjectEdit(const ProjectEdit&) = delete;
    ProjectEdit& operator=(const ProjectEdit&) = delete;
    ~ProjectEdit();

    LoadResult Load(CSitoraExtension& object);
    // Replaces the file that was loaded. Refuses, writing nothing, when the
    // user may not write it (WhyNotWritable) and when the path no longer
    // names the file that was loaded, unchanged: another file moved or
    // linked in its place, or the file written by another program.
    void Store(CSitoraExtension& object);
    // Whether path names the file held here.
    bool Holds(const std::string& path) const;

    // The open, locked file and the path it was found at.
    struct Held;

private:
    std::string m_path;
    std::unique_ptr<Held> m_held;
};

// Whether two paths name one existing file.
bool IsSameFile(const std::string& a, const std::string& b);

} // namespace halyard::host
