// `halyard publish` when folders, linked files or the disk fail it, and with
// hostile folder lists and links: a failure ends with status 1 and a message
// that names the file and the reason, and leaves no page and no temporary
// file; nothing outside the publish folder ever changes.
#include "output/temp_folder.h"
#include "support/scratch_mount.h"
#include "support/tree_snapshot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

// POSIX leaves it to the program to declare this variable; no header is obliged to.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// What a finished run left behind. `status` is the exit code, or -1 when the program could not be
// started or was ended by a signal, so a crash never passes a check for 0, 1 or 2. When the start
// fails, `err` holds the reason instead of the program's own output.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// Runs a program without a shell, so that arguments may hold any character,
// in `folder`, with `extraEnvironment` ("NAME=value") in place of what the
// test's own environment says for those names.
ProgramRun RunProgram(const std::vector<std::string>& command, const fs::path& folder, const fs::path& logs,
               const std::vector<std::string>& extraEnvironment)
{
    // Each run truncates and reuses these two files, so their text is copied into the result
    // before the next run. The fixture's log folder lies beside the tree and not in it, so logging
    // does not alter a snapshot of the tree.
    const fs::path out = logs / "stdout.txt";
    const fs::path err = logs / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child changes folder; the test's own working folder stays as it is. File actions
    // run in the order they were added, so a relative log path would be resolved inside `folder`.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    // The extra entries go in first, and an inherited entry of the same name is left out, so the
    // child sees one value for each of those names.
    std::vector<std::string> environment = extraEnvironment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        // The comparison covers the name and its "=". For "HALYARD_FONT_AWESOME=/x" that is 21
        // characters, so an inherited "HALYARD_FONT_AWESOME_X=1" does not match and stays. An
        // extra entry must hold a "=": without one the length becomes npos + 1 = 0, which matches
        // every inherited entry.
        for (const std::string& extra : extraEnvironment)
            replaced = replaced || text.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0;
        if (!replaced)
            environment.push_back(text);
    }
    // The pointers lead into the strings of `command`, and those of `envp` into `environment`, so
    // neither vector may change before the spawn. The casts only satisfy the signature;
    // posix_spawnp does not write to the strings.
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawnp returns the error number itself and does not report through errno. It looks the
    // name up in PATH, which is how "setpriv" and "test" are found without a folder.
    const int started = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return ProgramRun{-1, "", command[0] + ": " + std::strerror(started)};
    // The wait comes before the log files are read, so the output is complete by then.
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    return ProgramRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(out), ReadBytes(err)};
}

// As root, permission bits do not keep a file from being read: the program
// then runs without the capabilities that override them.
std::vector<std::string> WithFilePermissionsEnforced()
{
    // An ordinary user is bound by permission bits already, so no prefix is needed. For root, exec
    // grants capabilities from within the bounding set, so the program that setpriv starts comes
    // up without these two.
    if (::geteuid() != 0)
        return {};
    return {"setpriv", "--bounding-set", "-dac_override,-dac_read_search"};
}

// The contents of a site published without folders or linked files. The jQuery file gets this
// fixed name whatever the supplied file is called; here it is supplied as jquery.js.
const std::set<std::string> kPageFiles = {"index.html",  "jquery-1.4.2.min.js",     "font-awesome.css",
                                          "collapse.js", "fontawesome-webfont.ttf", "transition.js"};

// Gives each test a new menu and an empty place to publish to. The program runs in tree/a/b and
// publishes into "site" below it, so the tests can compare the rest of the tree before and after a
// run.
class PublishFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works with an
        // empty base path.
        ASSERT_FALSE(m_temp.Path().empty());
        m_tree = m_temp.Path() / "tree";
        // Two levels below the tree, so that a path climbing by "../.." from here still ends
        // inside the tree, where a snapshot can notice a change.
        m_work = m_tree / "a/b";
        m_site = m_work / "site";
        m_menu = (m_tree / "menu.hmenu").string();
        fs::create_directories(m_work);
        fs::create_directories(m_temp.Path() / "logs");
        // Small stand-ins for the files the host supplies, so that a disk
        // of a few KiB holds the whole page.
        const fs::path supplied = m_temp.Path() / "supplied";
        WriteBytes(supplied / "jquery.js", "window.jQuery = function () {};\n");
        WriteBytes(supplied / "fa/fonts/fontawesome-webfont.ttf", "a font");
        WriteBytes(supplied / "fa/css/font-awesome.css", "@font-face { src: url('../fonts/x'); }\n.fa { }\n");
        m_jquery = (supplied / "jquery.js").string();
        m_fontAwesome = (supplied / "fa").string();
        // Comes last because the run needs the working folder and the log folder to exist.
        ASSERT_EQ(Halyard({"new", m_menu}).status, 0);
    }
    // Runs after failed and skipped tests too, so the disk is unmounted before the temporary
    // folder is destroyed.
    void TearDown() override { m_mount.Unmount(); }

    // The words of `prefix` go in front of the program's path, so that another program, such as
    // setpriv, can start it.
    ProgramRun Halyard(const std::vector<std::string>& args, const std::vector<std::string>& prefix = {}) const
    {
        std::vector<std::string> command = prefix;
        command.push_back(HALYARD_BINARY_DIR "/bin/halyard");
        command.insert(command.end(), args.begin(), args.end());
        return RunProgram(command, m_work, m_temp.Path() / "logs", {"HALYARD_FONT_AWESOME=" + m_fontAwesome});
    }

    // Publishes the menu into a/b/site, run from a/b.
    ProgramRun Publish(const std::vector<std::string>& options = {}, const std::vector<std::string>& prefix = {}) const
    {
        std::vector<std::string> args = {"publish", m_menu, "site", "--jquery", m_jquery};
        args.insert(args.end(), options.begin(), options.end());
        return Halyard(args, prefix);
    }

    // A failed ASSERT here leaves only this helper. The test goes on, but is already marked as
    // failed.
    void SetLink(int index, const std::string& url) const
    {
        ASSERT_EQ(Halyard({"url", m_menu, std::to_string(index), url}).status, 0);
    }

    std::string Link(const std::string& relative) const { return "file://" + (m_tree / relative).string(); }

    // Status 1, a message with every one of `expected` in it, no page and
    // no temporary file anywhere.
    void ExpectFailedWithoutPage(const ProgramRun& run, const std::vector<std::string>& expected) const
    {
        EXPECT_EQ(run.status, 1) << run.err;
        for (const std::string& text : expected)
            EXPECT_NE(run.err.find(text), std::string::npos) << "expected \"" << text << "\" in: " << run.err;
        // Asks for a regular file and not for mere existence, because one case puts a folder named
        // index.html in the way.
        EXPECT_FALSE(fs::is_regular_file(m_site / "index.html"));
        std::error_code error;
        // Uses the forms that report through `error`, so a folder that cannot be read ends the
        // walk instead of throwing. The walk covers the whole tree and so also finds a temporary
        // file left beside the site.
        for (auto it = fs::recursive_directory_iterator(m_tree, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error))
            EXPECT_EQ(it->path().filename().string().find(".tmp-"), std::string::npos) << it->path();
    }

    // Folders are listed as well as files, so a subfolder that should not exist shows up even when
    // empty. Throws if the site folder is missing.
    std::set<std::string> SiteContents() const
    {
        std::set<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(m_site))
            paths.insert(fs::relative(entry.path(), m_site).string());
        return paths;
    }

    TempFolder m_temp;
    fs::path m_tree;
    fs::path m_work;
    fs::path m_site;
    std::string m_menu;
    std::string m_jquery;
    std::string m_fontAwesome;
    // Declared after `m_temp` and therefore destroyed before it, so the mount goes before the
    // folder it sits in.
    ScratchMount m_mount;
};

} // namespace

TEST_F(PublishFaults, FoldersThatCannotBeWrittenFailWithoutAPage)
{
    WriteBytes(m_tree / "doc.pdf", "PDF bytes");
    SetLink(2, Link("doc.pdf"));
    struct Case {
        const char* blocked;    // a file in place of this folder below the site
        bool blockWithFolder;   // or a folder in place of this file
        const char* folders;
        std::vector<std::string> expected;
    };
    // A --folders entry reads "extension|folder". In the first two rows a plain file holds the
    // folder's name, so nothing can be created below it. In the third a folder holds the page's
    // own name.
    const Case cases[] = {
        {"js", false, "js|js", {"site/js", "Not a directory"}},
        {"files", false, "pdf|files", {"site/files", "Not a directory"}},
        {"index.html", true, "", {"site/index.html", "Is a directory"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        // Takes away the obstacle of the case before, which would otherwise make this one fail for
        // the wrong reason.
        fs::remove_all(m_site);
        if (c.blockWithFolder)
            fs::create_directories(m_site / c.blocked);
        else
            WriteBytes(m_site / c.blocked, "in the way");
        // The second argument leaves the site out of the snapshot, since the obstacle and any
        // files already published there may differ.
        const TreeSnapshot before = SnapshotTree(m_tree, m_site);
        ExpectFailedWithoutPage(Publish({"--folders", c.folders}), c.expected);
        EXPECT_EQ(SnapshotTree(m_tree, m_site), before);
    }
}

TEST_F(PublishFaults, ReadOnlyPublishFolderFailsWithoutAPage)
{
    // An empty answer means the read-only disk is mounted. Otherwise the text says why not, and
    // the test falls back to permission bits, which give a different reason in the message.
    const std::string mountProblem = m_mount.Mount(m_site, "size=64k", true);
    std::string reason = "Read-only file system";
    if (!mountProblem.empty()) {
        if (::geteuid() == 0)
            GTEST_SKIP() << mountProblem << "; as root a folder's permission bits do not stop writes";
        fs::create_directories(m_site);
        // Read and execute stay, because SiteContents has to list the folder afterwards.
        fs::permissions(m_site, fs::perms::owner_read | fs::perms::owner_exec);
        reason = "Permission denied";
    }
    ExpectFailedWithoutPage(Publish(), {"site: " + reason});
    EXPECT_TRUE(SiteContents().empty());
    if (!mountProblem.empty())
        fs::permissions(m_site, fs::perms::owner_all);
}

TEST_F(PublishFaults, UnreadableLinkedFileFailsWithoutAPage)
{
    const fs::path secret = m_tree / "secret.pdf";
    WriteBytes(secret, "secret");
    fs::permissions(secret, fs::perms::none);
    // Tries the same prefix on `test -r` first, which ends with 1 when the file cannot be read. A
    // 0 means the bits are overridden, and -1 that setpriv could not be started; either way the
    // publish run would prove nothing.
    std::vector<std::string> probe = WithFilePermissionsEnforced();
    probe.insert(probe.end(), {"test", "-r", secret.string()});
    if (RunProgram(probe, m_work, m_temp.Path() / "logs", {}).status != 1)
        GTEST_SKIP() << "cannot run a program that a file's permission bits keep from reading it";

    SetLink(2, Link("secret.pdf"));
    ExpectFailedWithoutPage(Publish({}, WithFilePermissionsEnforced()),
                            {"cannot read " + secret.string(), "Permission denied"});
    EXPECT_FALSE(fs::exists(m_site / "secret.pdf"));
}

TEST_F(PublishFaults, SuppliedFileThatIsAFolderFailsWithoutAPage)
{
    const fs::path folder = m_temp.Path() / "supplied";
    // Calls Halyard directly because Publish would already pass a --jquery of its own. On Linux a
    // folder can be opened for reading and fails only at the read, so the failure may come later
    // than for a missing file.
    const ProgramRun run = Halyard({"publish", m_menu, "site", "--jquery", folder.string()});
    ExpectFailedWithoutPage(run, {"cannot read " + folder.string() + ": Is a directory"});
}

TEST_F(PublishFaults, LinkedFileLargerThanTheDiskFailsWithoutAPage)
{
    const std::string reason = m_mount.Mount(m_site, "size=64k");
    if (!reason.empty())
        GTEST_SKIP() << reason;
    // Four times the size of the mounted disk. The source lies outside the mount, so only the copy
    // runs out of space.
    WriteBytes(m_tree / "big.pdf", std::string(256 * 1024, 'b'));
    SetLink(2, Link("big.pdf"));
    ExpectFailedWithoutPage(Publish(), {"site/big.pdf: No space left on device"});
    EXPECT_FALSE(fs::exists(m_site / "big.pdf"));
}

TEST_F(PublishFaults, FullDiskFailsAtTheFirstFileThatDoesNotFit)
{
    // The same page on an ordinary disk tells how large each file is.
    const fs::path reference = m_work / "reference";
    ASSERT_EQ(Halyard({"publish", m_menu, "reference", "--jquery", m_jquery}).status, 0);

    const std::string reason = m_mount.Mount(m_site, "size=64k");
    if (!reason.empty())
        GTEST_SKIP() << reason;
    // Needs a mounted disk to ask, which is why one is mounted before the cases are built.
    const std::uint64_t blockSize = m_mount.BlockSize();
    const auto blocks = [&](std::initializer_list<const char*> names) {
        std::uint64_t total = 0;
        // Rounds up to whole blocks, since a file takes up its last block entirely. With blocks of
        // 4096 bytes a 32-byte file counts as (32 + 4095) / 4096 = 1.
        for (const char* name : names)
            total += (fs::file_size(reference / name) + blockSize - 1) / blockSize;
        return total;
    };
    struct Case {
        std::uint64_t freeBlocks;
        std::string expected;
    };
    // Each row leaves room for exactly the files written before the expected one. With nothing
    // free the jQuery file fails; with three files' room the first script does; with five the page
    // itself does. The rows therefore also pin the order: index.html comes last, so a page never
    // appears without its files.
    const Case cases[] = {
        {0, "site/jquery-1.4.2.min.js: No space left on device"},
        {blocks({"jquery-1.4.2.min.js", "fontawesome-webfont.ttf", "font-awesome.css"}), "site/collapse.js"},
        {blocks({"jquery-1.4.2.min.js", "fontawesome-webfont.ttf", "font-awesome.css", "collapse.js",
                 "transition.js"}),
         "site/index.html: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ASSERT_EQ(m_mount.Mount(m_site, "size=64k"), "");
        m_mount.FillLeaving(c.freeBlocks);
        // Checked exactly, because one block more or less would move the failure to another file.
        ASSERT_EQ(m_mount.FreeBlocks(), c.freeBlocks);
        ExpectFailedWithoutPage(Publish(), {c.expected});
        m_mount.Unmount();
    }
}

TEST_F(PublishFaults, HostileFolderListsAndLinksStayInsideThePublishFolder)
{
    // Files that the links below can reach by climbing. On Linux a backslash is an ordinary
    // character, so "a\b.png" is a single file name.
    for (const char* name : {"x.pdf", "x.png", "a\\b.png", "etc/keep"})
        WriteBytes(m_tree / name, std::string("outside ") + name);
    struct Case {
        std::string folders;
        std::vector<std::string> links;
        std::set<std::string> copied;
    };
    const Case cases[] = {
        {"js|../up,ttf|/abs,pdf|a/../../b,png|C:\\x",
         {Link("etc/../x.pdf"), "file://../../x.png", Link("x.pdf/.."), Link("a\\b.png")},
         {"x.pdf", "x.png"}},
        {"js|,ttf|fonts\x01,pdf|\tdocs,png|img\n..,css|a\x7f",
         {Link("x.pdf"), Link("x.png"), "file://..\\..\\x.pdf"},
         {"x.pdf", "x.png"}},
        {"js|..|js,ttf|./fonts,pdf|files/..,png|../../../../../../../../tmp",
         {Link("x.pdf"), "file://" + m_tree.string() + "\\..\\x.png", Link("x.png")},
         {"x.pdf", "x.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folders);
        // Starts from a new menu, since the first case sets four links and the later ones three;
        // the fourth would otherwise carry over.
        ASSERT_EQ(Halyard({"new", "--force", m_menu}).status, 0);
        for (size_t i = 0; i < c.links.size(); ++i)
            SetLink(static_cast<int>(i), c.links[i]);
        fs::remove_all(m_site);
        const TreeSnapshot before = SnapshotTree(m_tree, m_site);
        const ProgramRun run = Publish({"--folders", c.folders});
        // A refused folder or link is not an error: the page is still published and the status is
        // 0.
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(SnapshotTree(m_tree, m_site), before);
        std::set<std::string> expected = kPageFiles;
        expected.insert(c.copied.begin(), c.copied.end());
        EXPECT_EQ(SiteContents(), expected);
    }
}
