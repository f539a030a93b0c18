// CopyFiles when the disk, the folders or the linked files let it down, and
// with hostile links and folder lists: it answers 1, never writes outside
// the publish folder and leaves no half-written file behind.
#include "core/sitora_extension.h"
#include "support/scratch_mount.h"
#include "support/tree_snapshot.h"
#include "link_menu.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The extension with the given folder list and one header whose links point
// at the given addresses; no slide animation, so collapse.js is its only script.
void Configure(CSitoraExtension& extension, const std::vector<std::string>& folders,
               const std::vector<std::string>& urls)
{
    CStringArray list;
    for (const std::string& entry : folders)
        list.Add(Text(entry));
    // The folder list and the links are both replaced whole, so a test may call this on a new
    // extension without clearing anything first.
    extension.SetPublishFolders(list);
    SetLinks(extension, urls);
    extension.m_nAnimation = 0;
}

// As root, permission bits do not keep a file from being read. This takes
// the two capabilities that override them out of the calling thread's
// effective set, and gives them back when it goes.
class FilePermissionsEnforced {
public:
    // If either system call fails, m_lowered stays false and nothing has changed. Callers must
    // therefore test whether the file can be opened and not take the lowering for granted.
    FilePermissionsEnforced()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        // Version 3 of the interface splits each set into two 32-bit words. Both capabilities have
        // numbers below 32, so their bits lie in word 0, and word 1 goes back as it was read. Only
        // the effective set is cut: the permitted set keeps both, which is what lets the
        // destructor raise them again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    // A copy would restore the saved sets a second time, possibly in the middle of another
    // object's scope.
    FilePermissionsEnforced(const FilePermissionsEnforced&) = delete;
    FilePermissionsEnforced& operator=(const FilePermissionsEnforced&) = delete;
    ~FilePermissionsEnforced()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

private:
    // Process id 0 means the calling thread. The sets belong to a thread, so the object must be
    // made and destroyed on the thread that does the copying.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

// Really opens the file, because the answer depends on the thread's effective capabilities and the
// file system as well as on the mode bits.
bool CanOpen(const fs::path& path)
{
    const int handle = ::open(path.c_str(), O_RDONLY);
    if (handle >= 0)
        ::close(handle);
    return handle >= 0;
}

class CopyFilesFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With an empty path, m_site would become the relative path "site" and the tests would
        // write into the working folder.
        ASSERT_FALSE(m_temp.Path().empty());
        // The folder is only named here. Each test decides how it comes to exist: as a mount,
        // through a file written into it, or made by CopyFiles.
        m_site = m_temp.Path() / "site";
    }
    // TearDown runs before the fixture's members are destroyed, so the mount is gone by the time
    // m_temp goes.
    void TearDown() override { m_mount.Unmount(); }

    // Publishes into `publish` (a folder below the temporary one) and checks
    // that the answer is 1 and that nothing outside that folder changed.
    void CopyExpectingNothingOutside(CSitoraExtension& extension, const fs::path& publish)
    {
        // The publish folder is handed over as the part to leave out, since changes there are
        // expected. Everything else below the temporary folder has to compare equal afterwards.
        const TreeSnapshot before = SnapshotTree(m_temp.Path(), publish);
        // The answer is 1 even when files could not be copied, so it says nothing about what
        // arrived; the callers look at the folder's contents for that.
        EXPECT_EQ(extension.CopyFiles(Text(publish.string() + "/"), u""), 1);
        EXPECT_EQ(SnapshotTree(m_temp.Path(), publish), before);
    }

    // Every path below the publish folder, relative to it.
    std::set<std::string> SiteContents() const
    {
        std::set<std::string> paths;
        // Folders are listed as well as files, so images/logo.png also brings an entry "images".
        // The iterator throws if the publish folder does not exist.
        for (const auto& entry : fs::recursive_directory_iterator(m_site))
            paths.insert(fs::relative(entry.path(), m_site).string());
        return paths;
    }

    // Joining paths does not tidy them: Link("etc/../x") still holds the ".." when CopyFiles sees
    // it, which the hostile cases rely on.
    std::string Link(const std::string& relative) const { return "file://" + (m_temp.Path() / relative).string(); }

    TempFolder m_temp;
    fs::path m_site;
    ScratchMount m_mount;
};

} // namespace

TEST_F(CopyFilesFaults, FoldersThatCannotBeMadeAreSkipped)
{
    WriteBytes(m_temp.Path() / "src/logo.png", "PNG bytes");
    WriteBytes(m_temp.Path() / "blocker", "a file where a folder should be");
    WriteBytes(m_site / "js", "a file where the scripts' folder should be");

    CSitoraExtension extension;
    Configure(extension, {"js|js", "png|images"}, {Link("src/logo.png")});
    // The publish folder itself cannot be made below a regular file. The snapshot also covers
    // blocker, so it must stay as it is.
    CopyExpectingNothingOutside(extension, m_temp.Path() / "blocker/site");

    // The scripts cannot go into their folder; the linked file still goes into its own.
    CopyExpectingNothingOutside(extension, m_site);
    // "js" is the file planted above. No collapse.js turns up at the top: a script whose folder
    // cannot be made is left out and not put elsewhere.
    EXPECT_EQ(SiteContents(), (std::set<std::string>{"js", "images", "images/logo.png"}));
    EXPECT_EQ(ReadBytes(m_site / "js"), "a file where the scripts' folder should be");
    EXPECT_EQ(ReadBytes(m_site / "images/logo.png"), "PNG bytes");
}

TEST_F(CopyFilesFaults, ReadOnlyPublishFolderGetsNothing)
{
    WriteBytes(m_temp.Path() / "src/logo.png", "PNG bytes");
    // Mount answers with an empty text on success and otherwise with the reason it failed. Without
    // a mount the test falls back on permission bits, which bind only ordinary users, so root has
    // to skip.
    const std::string reason = m_mount.Mount(m_site, "size=64k", true);
    if (!reason.empty()) {
        if (::geteuid() == 0)
            GTEST_SKIP() << reason << "; as root a folder's permission bits do not stop writes";
        fs::create_directories(m_site);
        // Reading and entering stay allowed so that SiteContents can still list the folder.
        fs::permissions(m_site, fs::perms::owner_read | fs::perms::owner_exec);
    }

    CSitoraExtension extension;
    Configure(extension, {"png|images"}, {Link("src/logo.png")});
    CopyExpectingNothingOutside(extension, m_site);
    EXPECT_TRUE(SiteContents().empty());
    if (!reason.empty())
        fs::permissions(m_site, fs::perms::owner_all);
}

TEST_F(CopyFilesFaults, UnreadableLinkedFileIsPassedOver)
{
    WriteBytes(m_temp.Path() / "src/secret.pdf", "secret");
    WriteBytes(m_temp.Path() / "src/open.pdf", "open");
    fs::permissions(m_temp.Path() / "src/secret.pdf", fs::perms::none);

    CSitoraExtension extension;
    // The unreadable file comes first, so the arrival of open.pdf shows that the failure did not
    // end the copying.
    Configure(extension, {"pdf|files"}, {Link("src/secret.pdf"), Link("src/open.pdf")});
    {
        // The block limits the lowered rights to the copying itself. Leaving it by the skip also
        // runs the destructor, which gives the rights back.
        FilePermissionsEnforced enforced;
        if (CanOpen(m_temp.Path() / "src/secret.pdf"))
            GTEST_SKIP() << "a file without read permission can still be read here";
        CopyExpectingNothingOutside(extension, m_site);
    }
    EXPECT_EQ(SiteContents(), (std::set<std::string>{"collapse.js", "files", "files/open.pdf"}));
}

TEST_F(CopyFilesFaults, FullDiskLeavesNoPartCopyAndKeepsTheEarlierCopy)
{
    const std::string reason = m_mount.Mount(m_site, "size=64k");
    if (!reason.empty())
        GTEST_SKIP() << reason;
    // At 256 KiB this is four times the size of the mount, so the copy must run out of room
    // partway, however much else is stored there.
    WriteBytes(m_temp.Path() / "src/big.pdf", std::string(256 * 1024, 'b'));
    WriteBytes(m_temp.Path() / "src/small.png", "PNG bytes");
    // Written after the mount, as it would otherwise lie hidden beneath it. To survive, the
    // earlier copy must not be overwritten before the new one is complete.
    WriteBytes(m_site / "big.pdf", "the copy of an earlier publish");

    CSitoraExtension extension;
    Configure(extension, {}, {Link("src/big.pdf"), Link("src/small.png")});
    CopyExpectingNothingOutside(extension, m_site);
    // small.png is copied after big.pdf failed, so the room taken by the broken-off copy must have
    // been freed again.
    EXPECT_EQ(SiteContents(), (std::set<std::string>{"collapse.js", "big.pdf", "small.png"}));
    // Compared as a truth so that a failure does not print 256 KiB.
    const std::string earlier = ReadBytes(m_site / "big.pdf");
    EXPECT_TRUE(earlier == "the copy of an earlier publish") << earlier.size() << " bytes";
    EXPECT_EQ(ReadBytes(m_site / "small.png"), "PNG bytes");
    EXPECT_EQ(ReadBytes(m_site / "collapse.js"), EmbeddedScript("collapse.js"));
}

TEST_F(CopyFilesFaults, FullDiskLeavesNoEmptyScript)
{
    const std::string reason = m_mount.Mount(m_site, "size=64k");
    if (!reason.empty())
        GTEST_SKIP() << reason;
    // With no room left a file can often still be created while writing its bytes fails, which is
    // how an empty script could come about.
    m_mount.FillLeaving(0);

    CSitoraExtension extension;
    Configure(extension, {}, {});
    // Set after Configure, which puts it to 0. With an animation collapse.js is no longer the only
    // script, so more than one write meets the full disk.
    extension.m_nAnimation = 1;
    CopyExpectingNothingOutside(extension, m_site);
    EXPECT_EQ(SiteContents(), (std::set<std::string>{"filler"}));
}

TEST_F(CopyFilesFaults, HostileLinksAndFolderListsStayInsideThePublishFolder)
{
    // Files that hostile links could reach, and a publish folder deep
    // enough that climbing out of it by "../.." still lands in the snapshot.
    for (const char* name : {"x", "x.pdf", "x.png", "x.js", "a\\b.png", "etc/keep"})
        WriteBytes(m_temp.Path() / name, std::string("outside ") + name);
    const fs::path publish = m_temp.Path() / "a/b/site";
    fs::create_directories(publish);
    const auto workingFolder = fs::current_path();
    // Relative addresses are resolved from here: ../../x.pdf seen from a/b is the x.pdf in the
    // temporary folder, so there is a real file to fetch. The working folder belongs to the whole
    // process and is put back at the end.
    fs::current_path(m_temp.Path() / "a/b");

    struct Case {
        std::vector<std::string> folders;
        std::vector<std::string> links;
        std::set<std::string> published;
    };
    // A link may climb to its source, but only its last name is used: etc/../x arrives as x.
    // Addresses ending in "..", "." or a slash name no file and bring nothing, and neither does a
    // name with a backslash, even though a\b.png exists. A subfolder that climbs, is absolute or
    // empty, or holds a backslash or control character is ignored, and its files go to the top of
    // the site. A good entry beside a bad one still counts, as pdf|files shows in the last case.
    const Case cases[] = {
        {{}, {Link("etc/../x"), "file://../../x.pdf"}, {"collapse.js", "x", "x.pdf"}},
        {{}, {Link("x/.."), Link("etc/."), Link("etc/"), "file://", "file://.."}, {"collapse.js"}},
        {{}, {Link("a\\b.png"), "file://" + m_temp.Path().string() + "\\..\\x.pdf", "file://..\\..\\x.png"},
         {"collapse.js"}},
        {{"js|../up", "pdf|a/../../b", "png|C:\\x"}, {Link("x.pdf"), Link("x.png")},
         {"collapse.js", "x.pdf", "x.png"}},
        {{"js|/abs", "pdf|../../../../../../../../tmp"}, {Link("x.pdf")}, {"collapse.js", "x.pdf"}},
        {{"js|", "pdf|files/..", "png|./img"}, {Link("x.pdf"), Link("x.png")}, {"collapse.js", "x.pdf", "x.png"}},
        {{"js|sub\x01js", "pdf|\tfiles", "png|img\n..", "x|a\x7f"}, {Link("x.pdf"), Link("x.png"), Link("x")},
         {"collapse.js", "x.pdf", "x.png", "x"}},
        {{"js|..|js", "|..", "pdf|files"}, {Link("x.pdf"), Link("x.js")},
         {"collapse.js", "x.js", "files", "files/x.pdf"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // Each case needs an empty site, or files from the case before would appear in its
        // published set.
        fs::remove_all(publish);
        fs::create_directories(publish);
        CSitoraExtension extension;
        Configure(extension, cases[i].folders, cases[i].links);
        CopyExpectingNothingOutside(extension, publish);
        std::set<std::string> published;
        for (const auto& entry : fs::recursive_directory_iterator(publish))
            published.insert(fs::relative(entry.path(), publish).string());
        EXPECT_EQ(published, cases[i].published);
    }
    fs::current_path(workingFolder);
}

TEST_F(CopyFilesFaults, PlantedLinksAndFifosInTheSiteAreNeverFollowed)
{
    WriteBytes(m_temp.Path() / "outside/victim", "the victim's own bytes");
    WriteBytes(m_temp.Path() / "src/x.pdf", "PDF bytes");
    WriteBytes(m_temp.Path() / "src/collapse.js", "the user's own collapse.js");
    struct Case {
        const char* what;
        std::vector<std::string> folders;
        std::vector<std::string> links;
        std::function<void(const fs::path&)> plant;
        std::set<std::string> published; // regular files below the site afterwards
    };
    // The target is read from the link's own place, the site folder, so ../outside leads to the
    // folder beside it.
    const auto linkTo = [](const char* name, const char* target) {
        return [=](const fs::path& site) { fs::create_symlink(target, site / name); };
    };
    // A link in place of a subfolder, or on the way to one, means the file is left out. A link or
    // FIFO in place of the file itself gives way to a regular file. Opening a FIFO to write would
    // wait for a reader, so following it would hang the test. In the last case both files want the
    // name collapse.js, and the page's own script has to win.
    const Case cases[] = {
        {"the scripts' subfolder is a link", {"js|js"}, {}, linkTo("js", "../outside"), {}},
        {"a linked file's subfolder is a link", {"pdf|files"}, {Link("src/x.pdf")}, linkTo("files", "../outside"),
         {"collapse.js"}},
        {"a link on the way to a subfolder", {"pdf|a/b"}, {Link("src/x.pdf")}, linkTo("a", "../outside"),
         {"collapse.js"}},
        {"a link at collapse.js", {}, {}, linkTo("collapse.js", "../outside/victim"), {"collapse.js"}},
        {"a link at a linked file's copy", {}, {Link("src/x.pdf")}, linkTo("x.pdf", "../outside/victim"),
         {"collapse.js", "x.pdf"}},
        {"a FIFO at collapse.js", {}, {}, [](const fs::path& site) { ::mkfifo((site / "collapse.js").c_str(), 0644); },
         {"collapse.js"}},
        {"a linked file named like the page's script", {}, {Link("src/collapse.js")}, [](const fs::path&) {},
         {"collapse.js"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_site);
        fs::create_directories(m_site);
        c.plant(m_site);
        CSitoraExtension extension;
        Configure(extension, c.folders, c.links);
        CopyExpectingNothingOutside(extension, m_site);
        std::set<std::string> published;
        // symlink_status looks at the entry itself. Plain status would follow a planted link to
        // the victim and count it as a regular file.
        for (const auto& entry : fs::recursive_directory_iterator(m_site))
            if (entry.symlink_status().type() == fs::file_type::regular)
                published.insert(fs::relative(entry.path(), m_site).string());
        EXPECT_EQ(published, c.published);
        if (c.published.count("collapse.js") != 0) {
            // The name alone would not tell the page's script from the user's linked collapse.js,
            // so the bytes are compared.
            EXPECT_EQ(ReadBytes(m_site / "collapse.js"), EmbeddedScript("collapse.js"));
        }
    }
    EXPECT_EQ(ReadBytes(m_temp.Path() / "outside/victim"), "the victim's own bytes");
}
