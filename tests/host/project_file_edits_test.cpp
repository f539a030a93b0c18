// Project files as people keep them: private modes, links to the real file,
// two edits at the same time, records deeper than the memory allows and
// menus with hundreds of thousands of links.
#include "support/program_test.h"
#include "support/record_bytes.h"
#include "support/sanitizer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using halyard::test::Bytes;
using halyard::test::ProgramRun;
using halyard::test::Slurp;

namespace {

// The default record with its menu replaced by menu (the item count and
// the items).
Bytes RecordWithMenu(const Bytes& menu)
{
    const Bytes record = halyard::test::ReadHexFixture("core/fixtures/default_record.hex");
    // Bytes 4 to 595 of the default record are its own menu and drop out, so the new menu may have
    // another length without disturbing the settings behind it.
    Bytes bytes(record.begin(), record.begin() + 4);
    bytes.insert(bytes.end(), menu.begin(), menu.end());
    bytes.insert(bytes.end(), record.begin() + 596, record.end());
    return bytes;
}

void WriteRecord(const fs::path& path, const Bytes& bytes)
{
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a program is started on it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Follows a symbolic link to its target. The mask drops the file type bits, so 0100600 becomes
// 0600. If stat fails, the zeroed struct gives 0, which matches none of the modes expected here.
mode_t ModeOf(const fs::path& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

using ProjectFileEdits = halyard::test::ProgramTest;

} // namespace

TEST_F(ProjectFileEdits, AnEditKeepsTheModeAndWritesTheFileALinkNames)
{
    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    fs::permissions(In("menu.hmenu"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(Halyard("url menu.hmenu 0 https://x/").status, 0);
    EXPECT_EQ(ModeOf(In("menu.hmenu")), 0600u);
    ASSERT_EQ(Halyard("new other.hmenu").status, 0);
    // 0640 differs from the source's 0600, so the check after the copy can tell that the target
    // kept its own mode and did not take over the source's.
    fs::permissions(In("other.hmenu"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(Halyard("copy menu.hmenu other.hmenu").status, 0);
    EXPECT_EQ(ModeOf(In("other.hmenu")), 0640u);
    EXPECT_EQ(Halyard("url other.hmenu 0").out, "https://x/\n");

    fs::create_directories(In("real"));
    fs::rename(In("menu.hmenu"), In("real/menu.hmenu"));
    // The stored path is relative and resolves from the folder that holds the link.
    fs::create_symlink("real/menu.hmenu", In("link.hmenu"));
    // A writer that renamed its new file over the link's own path would turn the link into a plain
    // file and leave real/menu.hmenu as it was. These three have to replace the target instead and
    // clear away what they wrote beside it.
    for (const char* command : {"url link.hmenu 1 https://y/", "copy other.hmenu link.hmenu", "new --force link.hmenu"}) {
        SCOPED_TRACE(command);
        ASSERT_EQ(Halyard(command).status, 0);
        EXPECT_TRUE(fs::is_symlink(In("link.hmenu")));
        EXPECT_EQ(fs::read_symlink(In("link.hmenu")), "real/menu.hmenu");
        EXPECT_EQ(ModeOf(In("real/menu.hmenu")), 0600u);
        EXPECT_EQ(std::distance(fs::directory_iterator(In("real")), {}), 1) << "no temporary file stays";
    }
    // The loop ended with new --force, which reset the menu. The address is therefore set again
    // through the link and then read by the real path.
    ASSERT_EQ(Halyard("url link.hmenu 1 https://y/").status, 0);
    EXPECT_EQ(Halyard("url real/menu.hmenu 1").out, "https://y/\n");
}

// An edit replaces the file, so two that overlap have to take turns. Otherwise the later one
// writes back the other's old value: round 3 could print "a3 b2" in place of "a3 b3". Twelve
// rounds give the race more chances to show.
TEST_F(ProjectFileEdits, TwoEditsAtOnceBothLand)
{
    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    // The shell's wait ends a round's edits before the addresses are read. The edits print the
    // address they set, so their output is dropped to keep run.out to the echo lines.
    const ProgramRun run = Shell(
        "for i in 1 2 3 4 5 6 7 8 9 10 11 12; do\n"
        "  $H url menu.hmenu 0 a$i >/dev/null & $H url menu.hmenu 1 b$i >/dev/null & wait\n"
        "  echo \"$($H url menu.hmenu 0) $($H url menu.hmenu 1)\"\n"
        "done");
    std::string expected;
    for (int i = 1; i <= 12; ++i)
        expected += "a" + std::to_string(i) + " b" + std::to_string(i) + "\n";
    EXPECT_EQ(run.out, expected) << run.err;
}

TEST_F(ProjectFileEdits, EditsAndPublishesWaitWhileAnotherHoldsTheFile)
{
    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    fs::create_directories(In("site"));
    struct Case {
        const char* held;
        std::vector<std::string> args;
        const char* result;
    };
    // The order matters: the loop expects site/index.html to be absent while the lock is held,
    // which would fail for the url case if publish had already run. An edit waits for the project
    // file, a publish for the folder it writes.
    const Case cases[] = {
        {"menu.hmenu", {"url", "menu.hmenu", "0", "https://x/"}, "menu.hmenu"},
        {"site", {"publish", "menu.hmenu", "site"}, "site/index.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // A read-only descriptor is enough for an exclusive flock, also on a folder. O_CLOEXEC
        // keeps the started program from inheriting the descriptor, which would hold the lock
        // beyond the close below.
        const int held = ::open(In(c.held).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        const auto before = fs::last_write_time(In("menu.hmenu"));
        const pid_t pid = halyard::test::StartHalyard(c.args, m_dir);
        // Gives a program that ignored the lock time to write or to end.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        int raw = 0;
        // With WNOHANG, 0 means that the child still runs; its pid would come back if it had
        // ended.
        EXPECT_EQ(::waitpid(pid, &raw, WNOHANG), 0) << "it went on while the lock was held";
        EXPECT_FALSE(fs::exists(In("site/index.html")));
        EXPECT_EQ(fs::last_write_time(In("menu.hmenu")), before);
        ::close(held);
        EXPECT_EQ(halyard::test::WaitForExit(pid), 0) << Slurp(In("stderr.txt"));
        EXPECT_TRUE(fs::exists(In(c.result)));
    }
}

TEST_F(ProjectFileEdits, ReadersNeverWaitForAnEditorAndWritersSayWhatTheyWaitFor)
{
    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    // What an open sheet does to its file.
    const auto hold = [this] {
        // The caller has to close the returned descriptor, which releases the lock.
        const int fd = ::open(In("menu.hmenu").c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(::flock(fd, LOCK_EX), 0);
        return fd;
    };
    const int held = hold();
    for (const char* reader : {"info menu.hmenu", "texts menu.hmenu --html", "url menu.hmenu 0",
                               "preview menu.hmenu bar.png", "publish menu.hmenu site"}) {
        SCOPED_TRACE(reader);
        // A reader that waited for the lock would be stopped after 20 seconds with status 124, so
        // the test fails instead of hanging.
        const ProgramRun run = Halyard(reader, "timeout 20");
        EXPECT_EQ(run.status, 0) << run.err;
    }
    ::close(held);

    // Each write replaces the file, which is held anew for the next.
    for (const std::vector<std::string>& writer :
         {std::vector<std::string>{"url", "menu.hmenu", "0", "https://x/"},
          std::vector<std::string>{"copy", "menu.hmenu", "menu.hmenu"},
          std::vector<std::string>{"copy", "other.hmenu", "menu.hmenu"}}) {
        SCOPED_TRACE(writer[1]);
        // Gives the third writer a source that is not held, so the target alone makes it wait. The
        // second writer names one file as both source and target and must not end up waiting for a
        // lock of its own.
        fs::copy_file(In("menu.hmenu"), In("other.hmenu"), fs::copy_options::overwrite_existing);
        const int fd = hold();
        const pid_t pid = halyard::test::StartHalyard(writer, m_dir);
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        // Read while the writer still waits, so the notice has to be out before the lock is free.
        // The exact comparison also rules out a repeated notice.
        EXPECT_EQ(Slurp(In("stderr.txt")), "halyard: waiting for menu.hmenu, which is open in the menu editor\u2026\n");
        ::close(fd);
        EXPECT_EQ(halyard::test::WaitForExit(pid), 0) << Slurp(In("stderr.txt"));
    }
}

// Runs commands as the user nobody when the tests run as root, for whom
// the kernel allows writing any file.
class UnwritableProjectFiles : public ProjectFileEdits {
protected:
    void SetUp() override
    {
        ProjectFileEdits::SetUp();
        m_asRoot = ::geteuid() == 0;
        // A folder that everybody may write in, as /tmp without its sticky bit.
        fs::create_directories(In("shared"));
        // Replacing a file by rename needs write permission on the folder, not on the file. Here a
        // rename would succeed even over a read-only file, so the refusal has to come from the
        // program's own check.
        fs::permissions(In("shared"), fs::perms::all);
        // The other user needs to read and pass through m_dir to reach the shared folder; writing
        // in m_dir itself stays with its owner.
        if (m_asRoot)
            fs::permissions(m_dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                                       fs::perms::group_read | fs::perms::group_exec);
    }
    // Prefix for a command line, empty when the tests do not run as root. Clearing the groups
    // drops supplementary groups that could still grant access, and XDG_RUNTIME_DIR would name a
    // folder private to the calling user.
    std::string AsUser() const
    {
        return m_asRoot ? "env -u XDG_RUNTIME_DIR setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    }
    // The program creates the file as the user running the tests. As root, the file is then handed
    // to user 65534 unless theirs is set; without root, theirs changes nothing.
    void MakeFile(const char* name, mode_t mode, bool theirs)
    {
        ASSERT_EQ(Halyard(std::string("new shared/") + name).status, 0);
        const std::string path = In(std::string("shared/") + name).string();
        if (m_asRoot && !theirs) {
            ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        }
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }
    bool m_asRoot = false;
};

TEST_F(UnwritableProjectFiles, AreRefusedByNameBeforeAnythingIsWritten)
{
    // The user owns this file but has no write bit. The 0644 file stays with root, so the user may
    // just read it; without root there is no second owner, and the loop skips that name.
    MakeFile("mine.hmenu", 0444, false);
    if (m_asRoot)
        MakeFile("theirs.hmenu", 0644, true);
    MakeFile("source.hmenu", 0644, false);
    for (const char* name : {"mine.hmenu", "theirs.hmenu"}) {
        if (!fs::exists(In(std::string("shared/") + name)))
            continue;
        const std::string path = std::string("shared/") + name;
        struct stat before {};
        ASSERT_EQ(::stat(In(path).c_str(), &before), 0);
        for (const std::string& command : {"url " + path + " 0 https://x/", "copy shared/source.hmenu " + path,
                                           "copy " + path + " " + path, "new --force " + path}) {
            SCOPED_TRACE(command);
            const ProgramRun run = Halyard(command, AsUser());
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, "halyard: " + path +
                                   ": not writable for you (Permission denied); it is left as it was\n");
            struct stat after {};
            ASSERT_EQ(::stat(In(path).c_str(), &after), 0);
            // A rename over the path would bring another inode number even if the content were
            // equal.
            EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
            EXPECT_EQ(after.st_uid, before.st_uid);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(In("shared")), {}), m_asRoot ? 3 : 2) << "a temporary stays";
    }
    // The user's own writable file is still replaced as before.
    const ProgramRun own = Halyard("url shared/source.hmenu 0 https://own/", AsUser());
    // Same user and same folder as the refusals, so those came from the permissions of the files
    // themselves.
    EXPECT_EQ(own.status, 0) << own.err;
}

TEST_F(ProjectFileEdits, ARecordDeeperThanTheMemoryEndsWithAMessage)
{
#ifdef HALYARD_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#else
    // Three million items, each the only child of the one above: loading
    // takes about 600 MB, more than the limit allows; the program starts in
    // much less.
    constexpr size_t kLevels = 3000000;
    // Five zero lengths are the five empty strings of one item. With the two-byte child count a
    // level takes 7 bytes, so the menu has 3,000,000 * 7 + 2 = 21,000,002 bytes.
    const Bytes emptyStrings = {0, 0, 0, 0, 0};
    Bytes menu = {0x01, 0x00};
    menu.reserve(kLevels * 7 + 2);
    for (size_t i = 0; i < kLevels; ++i) {
        menu.insert(menu.end(), emptyStrings.begin(), emptyStrings.end());
        // The count is stored low byte first: 1 on each level but the last, whose 0 ends the
        // chain.
        menu.insert(menu.end(), {static_cast<BYTE>(i + 1 < kLevels ? 1 : 0), 0x00});
    }
    WriteRecord(In("deep.hmenu"), RecordWithMenu(menu));

    // The limit is 400 MiB, or 419,430,400 bytes. Running into it has to end in status 1 and a
    // single message, not in an abort.
    const pid_t pid = halyard::test::StartHalyard({"info", "deep.hmenu"}, m_dir, 400ull << 20);
    EXPECT_EQ(halyard::test::WaitForExit(pid), 1);
    EXPECT_EQ(Slurp(In("stderr.txt")), "halyard: deep.hmenu: not enough memory to read the menu record\n");
#endif
}

TEST_F(ProjectFileEdits, HundredsOfThousandsOfLinksAreReadAndReplacedInTurn)
{
    constexpr DWORD kHeaders = 300000;
    halyard::test::RecordWriter menu;
    // 300000 does not fit in 16 bits, so the word 0xFFFF announces that the count follows as 32
    // bits.
    menu.Word(0xFFFF).Dword(kHeaders);
    for (DWORD i = 0; i < kHeaders; ++i) {
        // Short single-byte strings: a header "PARENT" with one link "x".
        menu.Byte(0).Byte(6).Append({'P', 'A', 'R', 'E', 'N', 'T'}).Byte(0).Byte(0).Byte(0).Word(1);
        // A header takes 13 bytes and its link 8, so the menu has 6 + 300,000 * 21 = 6,300,006
        // bytes.
        menu.Byte(0).Byte(1).Byte('x').Byte(0).Byte(0).Byte(0).Word(0);
    }
    WriteRecord(In("wide.hmenu"), RecordWithMenu(menu.Get()));

    ASSERT_EQ(Halyard("url wide.hmenu 299999 https://last/").status, 0);
    const ProgramRun urls = Halyard("texts wide.hmenu --urls");
    ASSERT_EQ(urls.status, 0) << urls.err;
    // One line per link; the headers' PARENT is not listed.
    EXPECT_EQ(std::count(urls.out.begin(), urls.out.end(), '\n'), 300000);
    EXPECT_EQ(urls.out.substr(0, 4), "x\nx\n");
    // The 16 characters are 2 for the line before, 13 for the address and 1 for its newline, which
    // shows that the neighbouring link kept its x.
    EXPECT_EQ(urls.out.substr(urls.out.size() - 16), "x\nhttps://last/\n");
}
