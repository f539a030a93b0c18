// The publish folder as the host fills it, and the files that the host
// itself supplies to a published page when the module names them: jQuery,
// and the Font Awesome font with its "fa" class rules. They come from the
// machine's packages and go into the publish subfolder that the host's
// folder list assigns to their extension.
//
// Places are paths relative to the publish folder ("js/collapse.js");
// addresses are the same as the page writes them, percent-encoded.
#pragma once

#include "host/file_access.h"

#include <optional>
#include <string>
#include <vector>

namespace halyard::host {

inline constexpr char kPageFileName[] = "index.html";
inline constexpr char kJqueryFileName[] = "jquery-1.4.2.min.js";
inline constexpr char kIconFontFileName[] = "fontawesome-webfont.ttf";
inline constexpr char kIconStylesFileName[] = "font-awesome.css";

class SuppliedFiles {
public:
    // jquery: the build to supply instead of the system's.
    SuppliedFiles(std::string dir, std::string folderList, std::optional<std::string> jquery);

    // Creates the publish folder, checks that it can be written and locks
    // it, so that a second publish into the same folder waits until this
    // one is done. Throws ProjectError naming the folder otherwise.
    void PrepareFolder();
    const OutputFolder& Site() const { return *m_site; }

    // Makes the subfolders that hold these places, so that one that is a
    // link or no folder is refused, naming it, before anything is written.
    void PrepareFoldersFor(const std::vector<std::string>& places) const;

    // Each copies its file into place and answers its address relative to
    // the page; throws ProjectError when the source cannot be read or the
    // copy cannot be written.
    std::string SupplyJquery() const;
    std::string SupplyIconFont() const;

    std::string JqueryPlace() const { return Place("js", kJqueryFileName); }
    std::string IconFontPlace() const { return Place("ttf", kIconFontFileName); }
    // The rules sit beside the font so that the font's address stays plain.
    std::string IconStylesPlace() const { return Place("ttf", kIconStylesFileName); }

    // Where the module places a linked file of that name in the site: the
    // subfolder for its extension, or the site itself.
    std::string LinkedFilePlace(const std::string& fileName) const;

    // The module copies linked files without saying whether it could. This
    // checks the copy at that place against the source, block by block,
    // and, when it is missing or differs, copies the file itself; throws
    // ProjectError naming the file that cannot be read or written.
    void SupplyLinkedFile(const std::string& source, const std::string& place) const;

    // The host's subfolder for an extension: entries "ext|sub", compared
    // without regard to case, the last match deciding. A subfolder that
    // could lead out of the publish folder is not used.
    std::string SubFolderFor(const std::string& extension) const;

    // A sentence for each entry of the folder list whose subfolder is not
    // used because it could lead out of the publish folder or break the
    // page's addresses.
    std::vector<std::string> UnusableEntries() const;

private:
    std::string Place(const std::string& extension, const std::string& fileName) const;
    // The folder that holds a place, and the place's file name.
    OutputFolder FolderOf(const std::string& place, std::string& name) const;

    std::string m_dir;
    std::string m_folderList;
    std::optional<std::string> m_jquery;
    std::optional<OutputFolder> m_site;
};

} // namespace halyard::host
