// Everything below a folder, to compare before and after an operation: each
// path with its type and permissions, a file's bytes and time of last
// change, a symbolic link's target. One subtree (the folder the operation
// may write) can be left out.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

using TreeSnapshot = std::map<std::string, std::string>;

inline TreeSnapshot SnapshotTree(const std::filesystem::path& root, const std::filesystem::path& leaveOut = {})
{
    namespace fs = std::filesystem;
    TreeSnapshot tree;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const fs::path& path = it->path();
        if (path == leaveOut) {
            it.disable_recursion_pending();
            continue;
        }
        const fs::file_status status = it->symlink_status(error);
        std::string state = std::to_string(static_cast<int>(status.type())) + " " +
                            std::to_string(static_cast<int>(status.permissions()));
        if (fs::is_symlink(status)) {
            state += " -> " + fs::read_symlink(path, error).string();
        } else if (fs::is_regular_file(status)) {
            std::ifstream in(path, std::ios::binary);
            state += " " + std::to_string(fs::last_write_time(path, error).time_since_epoch().count()) + " " +
                     std::string(std::istreambuf_iterator<char>(in), {});
        }
        tree[fs::relative(path, root).string()] = state;
    }
    return tree;
}
