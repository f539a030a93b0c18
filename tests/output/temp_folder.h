// A fresh folder under the system's temporary folder, removed with its
// contents when the test ends, and helpers to look at what was written.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "halyard-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }
    // The path as text with a closing "/", the form a publish folder has.
    std::string Folder(const std::string& sub = "") const
    {
        return (m_path / sub).string() + (sub.empty() ? "" : "/");
    }

    // Every path below the folder, relative to it.
    std::set<std::string> Contents() const
    {
        std::set<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path))
            paths.insert(std::filesystem::relative(entry.path(), m_path).string());
        return paths;
    }

private:
    std::filesystem::path m_path;
};

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The script files as they are kept in the source tree, readable.
inline std::string ReadableScript(const std::string& name)
{
    return ReadBytes(std::filesystem::path(HALYARD_FIXTURES) / ".." / "resources" / name);
}

// The script files as the module carries them: minified by the build.
inline std::string EmbeddedScript(const std::string& name)
{
    return ReadBytes(std::filesystem::path(HALYARD_BINARY_DIR) / "resources" / "minified" / name);
}
