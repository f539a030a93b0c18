// A small tmpfs mounted on a folder for the length of a test: a disk that
// fills up after a few KiB, or one that cannot be written at all. Mounting
// needs a privilege that a test run may lack; Mount then says why, so that
// the test can skip itself.
#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

class ScratchMount {
public:
    ScratchMount() = default;
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;
    ~ScratchMount() { Unmount(); }

    // options as mount(8) takes them, e.g. "size=64k". Answers an empty text
    // when the tmpfs is mounted, or the reason why it is not.
    std::string Mount(const std::filesystem::path& folder, const std::string& options, bool readOnly = false)
    {
        Unmount();
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        if (::mount("tmpfs", folder.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, options.c_str()) != 0)
            return std::string("cannot mount a tmpfs on ") + folder.string() + ": " + std::strerror(errno);
        m_folder = folder;
        return {};
    }

    void Unmount()
    {
        if (m_folder.empty())
            return;
        if (::umount2(m_folder.c_str(), 0) != 0)
            ::umount2(m_folder.c_str(), MNT_DETACH);
        m_folder.clear();
    }

    // The size of one block and the blocks still free.
    std::uint64_t BlockSize() const { return Stat().f_bsize; }
    std::uint64_t FreeBlocks() const { return Stat().f_bavail; }

    // Fills the disk with one file so that exactly `blocks` blocks stay
    // free, and a few bytes of the last filled block stay unused.
    void FillLeaving(std::uint64_t blocks) const
    {
        const std::uint64_t fill = (FreeBlocks() - blocks) * BlockSize();
        std::ofstream(m_folder / "filler", std::ios::binary) << std::string(fill > 16 ? fill - 16 : 0, 'f');
    }

private:
    struct statvfs Stat() const
    {
        struct statvfs info {};
        ::statvfs(m_folder.c_str(), &info);
        return info;
    }

    std::filesystem::path m_folder;
};
