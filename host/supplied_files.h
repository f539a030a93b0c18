// The files that the host itself supplies to a published page when the
// module names them: jQuery, and the Font Awesome font with its "fa" class
// rules. They come from the machine's packages and go into the publish
// subfolder that the host's folder list assigns to their extension.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace halyard::host {

inline constexpr char kJqueryFileName[] = "jquery-1.4.2.min.js";
inline constexpr char kIconFontFileName[] = "fontawesome-webfont.ttf";

class SuppliedFiles {
public:
    // jquery: the build to supply instead of the system's.
    SuppliedFiles(std::filesystem::path dir, std::string folderList, std::optional<std::string> jquery);

    // Creates the publish folder and checks that it can be written; throws
    // ProjectError naming it otherwise.
    void PrepareFolder() const;

    // Each copies its file into place and answers its address relative to
    // the page; throws ProjectError when the source cannot be read or the
    // copy cannot be written.
    std::string SupplyJquery() const;
    std::string SupplyIconFont() const;

    // Where the module places a linked file of that name in the site: the
    // subfolder for its extension, or the site itself.
    std::string LinkedFileAddress(const std::string& fileName) const;

    // The module copies linked files without saying whether it could. This
    // checks the copy at that address against the source and, when it is
    // missing or differs, writes the file itself; throws ProjectError naming
    // the file that cannot be read or written.
    void SupplyLinkedFile(const std::string& source, const std::string& address) const;

    // The host's subfolder for an extension: entries "ext|sub", compared
    // without regard to case, the last match deciding. A subfolder that
    // could lead out of the publish folder is not used.
    std::string SubFolderFor(const std::string& extension) const;

private:
    std::string Place(const std::string& extension, const std::string& fileName) const;

    std::filesystem::path m_dir;
    std::string m_folderList;
    std::optional<std::string> m_jquery;
};

// Writes bytes through a temporary file in the same folder, renamed over the
// target, so that a failure leaves no half-written file. Throws ProjectError.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);

} // namespace halyard::host
