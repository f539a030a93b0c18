// `halyard edit` as a person runs it: its refusals in one line, and, on a
// real X server (Debian's xvfb), the property sheet driven with xdotool:
// Escape leaves the file as it was, OK after an edit writes it, and links
// copied in one run paste into another.
#include "core/sitora_extension.h"
#include "editor/menu_sheet_helpers.h"
#include "support/program_test.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using halyard::test::Bytes;
using halyard::test::LoadObject;
using halyard::test::Outline;
using halyard::test::ProgramRun;
using halyard::test::ReadHexFixture;
using halyard::test::Slurp;

namespace {

// QT_QPA_PLATFORM is removed too: a test run that sets it to offscreen would otherwise give the
// editor a platform, and the refusal would never be seen.
const char kNoDisplay[] = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
const char kOffscreen[] = "QT_QPA_PLATFORM=offscreen";

Bytes FileBytes(const fs::path& path)
{
    const std::string text = Slurp(path);
    return Bytes(text.begin(), text.end());
}

// Replaces what the file held. An existing file keeps its identity, and a symlink is written
// through to its target, so a test that left a link in place has to remove it first.
void WriteBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The number of lines of a program's message.
int Lines(const std::string& text)
{
    // Counts line ends, so a message has to finish with one to count as a line: "a" gives 0, "a"
    // with its line end gives 1.
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

class EditCommand : public halyard::test::ProgramTest {
protected:
    void SetUp() override
    {
        // The base class comes first, since In() names files in the folder the test works in. A
        // fixture that overrides SetUp has to call this one to get menu.hmenu.
        ProgramTest::SetUp();
        WriteBytes(In("menu.hmenu"), ReadHexFixture("core/fixtures/default_record.hex"));
    }
    // Reads the file again at each call, so a copy taken before a run can be compared with a call
    // after it.
    Bytes Menu() { return FileBytes(In("menu.hmenu")); }
};

TEST_F(EditCommand, WithoutADisplayItSaysSoInOneLineAndTouchesNothing)
{
    const Bytes before = Menu();
    const ProgramRun run = Halyard("edit menu.hmenu", kNoDisplay);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("needs a display"), std::string::npos) << run.err;
    EXPECT_EQ(Menu(), before);
}

TEST_F(EditCommand, RefusesWhatItCannotEditWithoutOpeningTheSheet)
{
    // A whole menu record and three bytes more, which is the count that the message has to name.
    Bytes withTail = Menu();
    withTail.insert(withTail.end(), {1, 2, 3});
    WriteBytes(In("tail.hmenu"), withTail);
    fs::create_directory(In("folder"));
    struct Case {
        const char* args;
        const char* told;
    };
    const Case cases[] = {
        {"edit missing.hmenu", "missing.hmenu"},
        {"edit tail.hmenu", "3 bytes after the menu record"},
        {"edit menu.hmenu --site missing.xml", "missing.xml: cannot read the site structure: "},
        {"edit menu.hmenu --site folder", "folder: cannot read the site structure: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // With the offscreen platform a display is never the reason for a refusal, so what is told
        // comes from the file or the site.
        const ProgramRun run = Halyard(c.args, kOffscreen);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
    }
    EXPECT_EQ(FileBytes(In("tail.hmenu")), withTail);
    // Status 2 is for a command line that lacks its file, status 1 for a file that cannot be
    // edited. Help answers 0 even without a display.
    EXPECT_EQ(Halyard("edit", kOffscreen).status, 2);
    const ProgramRun help = Halyard("edit --help", kNoDisplay);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: halyard edit FILE [--site SITE]"), std::string::npos);
}

// The runs under a real X server.
class EditUnderX : public EditCommand {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp at once, and GoogleTest then leaves out the test's body, so
        // nothing runs without the menu file being there.
        if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && "
                        "command -v xclip >/dev/null") != 0)
            GTEST_SKIP() << "xvfb-run, xdotool or xclip is missing (scripts/setup.sh installs them): the "
                            "two-process tests of halyard edit on an X server do not run";
        EditCommand::SetUp();
    }

    // Runs tests/editor/edit_under_x.sh SCENARIO FILES... on a display of its
    // own; answers the script's status. A display that another run took at
    // the same moment is tried again.
    int RunUnderX(const std::string& scenarioAndFiles)
    {
        const std::string script = std::string(HALYARD_FIXTURES) + "/editor/edit_under_x.sh";
        // The editor keeps its URL history and last folder in a settings
        // folder of the test's own, never in the user's.
        const std::string command = "cd '" + m_dir.string() + "' && mkdir -p config && XDG_CONFIG_HOME='" +
                                    m_dir.string() + "/config' xvfb-run -a -e xvfb.err -s '-screen 0 1024x768x24' '" +
                                    script + "' '" HALYARD_BINARY_DIR "/bin/halyard' " + scenarioAndFiles +
                                    " >x.out 2>x.err";
        // Only a display that failed to start is tried again, three attempts at most. A scenario
        // that failed for its own reasons leaves the loop at once, so a real failure is not hidden
        // by a second run.
        int status = -1;
        for (int attempt = 0; attempt < 3; ++attempt) {
            status = std::system(command.c_str());
            if (Slurp(In("xvfb.err")).find("Xvfb failed to start") == std::string::npos)
                break;
        }
        // std::system answers a wait status and not the exit code: a script that exits with 1 is
        // reported as 256 on Linux and becomes 1 here. A shell ended by a signal gives -1, which
        // no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Report(const char* file)
    {
        // The script's own errors first, then what the editor said about that file; the tests read
        // its output from FILE.out and FILE.err.
        return Slurp(In("x.err")) + Slurp(In(std::string(file) + ".out")) + Slurp(In(std::string(file) + ".err"));
    }
    std::string MenuOutline(const char* file)
    {
        // Decodes the file into a fresh object, so the outline shows what was written to disk and
        // not what the editor held in memory.
        CSitoraExtension object;
        LoadObject(object, FileBytes(In(file)));
        return Outline(object.m_items);
    }
};

TEST_F(EditUnderX, EscapeClosesTheSheetAndLeavesTheFileByteForByte)
{
    const Bytes before = Menu();
    // The files read below mean something only when the scenario went through, hence ASSERT and
    // not EXPECT.
    ASSERT_EQ(RunUnderX("escape menu.hmenu"), 0) << Report("menu.hmenu");
    EXPECT_EQ(Slurp(In("menu.hmenu.out")), "menu.hmenu is unchanged\n");
    EXPECT_EQ(Menu(), before);
}

TEST_F(EditUnderX, OkAfterAddingALinkWritesTheFile)
{
    ASSERT_EQ(RunUnderX("add-link menu.hmenu"), 0) << Report("menu.hmenu");
    EXPECT_EQ(Slurp(In("menu.hmenu.out")), "wrote menu.hmenu\n");
    EXPECT_EQ(MenuOutline("menu.hmenu"), "Home{Web Design,Hosting,Link} Projects{Current projects,Older "
                                         "project,Under development} About{History,Executives}");
    // Looks through the whole folder, so a temporary is found whatever the rest of its name is.
    for (const fs::directory_entry& entry : fs::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "a temporary left behind";
}

TEST_F(EditUnderX, AnotherEditOfTheFileWaitsForTheSheetAndLandsAfterIt)
{
    ASSERT_EQ(RunUnderX("url-meanwhile menu.hmenu"), 0) << Report("menu.hmenu") << Slurp(In("url.err"));
    EXPECT_EQ(Slurp(In("menu.hmenu.out")), "wrote menu.hmenu\n");
    CSitoraExtension object;
    LoadObject(object, FileBytes(In("menu.hmenu")));
    EXPECT_EQ(Outline(object.m_items), "Home{Web Design,Hosting,Link} Projects{Current projects,Older project,Under "
                                       "development} About{History,Executives}");
    // The outline above carries the sheet's new link and the address here comes from the other
    // command. Both are in one file only if the later edit started from what the earlier one had
    // written.
    EXPECT_EQ(object.GetURL(0).ToUtf8(), "https://example.org/meanwhile");
}

TEST_F(EditUnderX, LinksCopiedInOneRunPasteIntoAnother)
{
    // Both files start with the same menu, so whatever the second has beyond it came through the
    // paste.
    WriteBytes(In("other.hmenu"), Menu());
    ASSERT_EQ(RunUnderX("copy-paste menu.hmenu other.hmenu"), 0) << Report("other.hmenu") << Report("menu.hmenu");
    EXPECT_EQ(Slurp(In("menu.hmenu.out")), "menu.hmenu is unchanged\n");
    // Home had two links and now has nine: its own and then all seven of the copied menu, in
    // order. The three main items themselves are not pasted, only their links.
    EXPECT_EQ(MenuOutline("other.hmenu"),
              "Home{Web Design,Hosting,Web Design,Hosting,Current projects,Older project,Under "
              "development,History,Executives} Projects{Current projects,Older project,Under development} "
              "About{History,Executives}");
}

TEST_F(EditUnderX, APathSwappedOrAFileChangedWhileTheSheetIsOpenIsNeverWritten)
{
    // The decoy holds the same bytes as the menu, so an edit written through the swapped path
    // would show as a change in it.
    const Bytes decoy = Menu();
    WriteBytes(In("decoy.hmenu"), decoy);
    // Cancel, then Yes: nothing is written, and the program says so.
    ASSERT_EQ(RunUnderX("swapped-cancel menu.hmenu decoy.hmenu"), 1) << Report("menu.hmenu");
    EXPECT_EQ(Slurp(In("menu.hmenu.err")),
              "halyard: menu.hmenu: the changes were not saved: no longer names the file that was opened (it was "
              "moved, deleted, replaced or made a link meanwhile); nothing was written\n");
    EXPECT_EQ(FileBytes(In("decoy.hmenu")), decoy);
    // The link is still a link, so the editor did not put a file of its own in its place either.
    EXPECT_TRUE(fs::is_symlink(In("menu.hmenu")));

    // Save As: the edits go to the file chosen, the link's target untouched.
    fs::remove(In("menu.hmenu"));
    // The removal just before is needed: menu.hmenu is a symlink by now, and writing to it would
    // go into the decoy.
    WriteBytes(In("menu.hmenu"), decoy);
    ASSERT_EQ(RunUnderX("swapped-save-as menu.hmenu decoy.hmenu saved.hmenu"), 0) << Report("menu.hmenu");
    // The full path is expected here, where the other runs report the name as it was given on the
    // command line.
    EXPECT_EQ(Slurp(In("menu.hmenu.out")), "wrote " + In("saved.hmenu").string() + "\n");
    EXPECT_EQ(MenuOutline("saved.hmenu"), "Home{Web Design,Hosting,Link} Projects{Current projects,Older "
                                          "project,Under development} About{History,Executives}");
    EXPECT_EQ(FileBytes(In("decoy.hmenu")), decoy);

    // A file written in place by another program meanwhile is kept as it is.
    fs::remove(In("menu.hmenu"));
    WriteBytes(In("menu.hmenu"), decoy);
    ASSERT_EQ(RunUnderX("changed-cancel menu.hmenu"), 1) << Report("menu.hmenu");
    EXPECT_EQ(Slurp(In("menu.hmenu.err")), "halyard: menu.hmenu: the changes were not saved: was changed by another "
                                           "program since it was opened; nothing was written\n");
    // The other program's change is one more byte, x, at the end. Exactly that has to be left,
    // without any of the sheet's edits.
    Bytes changed = decoy;
    changed.push_back('x');
    EXPECT_EQ(Menu(), changed);
}

TEST_F(EditUnderX, AFileTheUserMayNotWriteOpensReadOnlyAndStaysAsItWas)
{
    // Another user's file in a folder that everybody may write in: as root
    // the sheet runs as the user nobody, for whom the kernel refuses it.
    const bool asRoot = ::geteuid() == 0;
    // With the folder open to everybody, only the file itself stands in the way of writing. A file
    // put in its place by renaming would still be possible, which is why the inode is compared
    // afterwards.
    fs::permissions(m_dir, fs::perms::all);
    // A user other than root owns the file, so its mode has to refuse the write. As root the mode
    // stays, because the file already belongs to another user than the sheet's.
    if (!asRoot)
        fs::permissions(In("menu.hmenu"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    struct stat before {};
    ASSERT_EQ(::stat(In("menu.hmenu").c_str(), &before), 0);
    const Bytes bytes = Menu();
    ASSERT_EQ(RunUnderX("read-only menu.hmenu"), 0) << Report("menu.hmenu");
    EXPECT_EQ(Slurp(In("menu.hmenu.out")), "menu.hmenu is unchanged\n");
    struct stat after {};
    ASSERT_EQ(::stat(In("menu.hmenu").c_str(), &after), 0);
    // Equal bytes alone would not tell a file left alone from one replaced by an identical copy.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(Menu(), bytes);
}

TEST_F(EditUnderX, AFolderThatCannotBeWrittenKeepsTheSheetOpenUntilRetryCan)
{
    // As root the sheet runs as the user nobody, whom the kernel holds to
    // the folder's mode.
    fs::permissions(m_dir, fs::perms::all);
    fs::create_directory(In("locked"));
    WriteBytes(In("locked/menu.hmenu"), Menu());
    // Made by root, the folder and the file would refuse the sheet because of their owner. They
    // are handed over so that the folder's mode is what decides.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(In("locked").c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(In("locked/menu.hmenu").c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(RunUnderX("read-only-folder locked/menu.hmenu"), 0) << Report("locked/menu.hmenu");
    EXPECT_EQ(Slurp(In("locked/menu.hmenu.out")), "wrote locked/menu.hmenu\n");
    // The edit made before the first refusal is in the file, so it survived until the retry.
    EXPECT_EQ(MenuOutline("locked/menu.hmenu"), "Home{Web Design,Hosting,Link} Projects{Current projects,Older "
                                                "project,Under development} About{History,Executives}");
}

TEST_F(EditUnderX, ASecondEditShowsWhatItWaitsFor)
{
    // The script's status covers both editors; the second one's messages are kept apart in
    // second.out and second.err.
    ASSERT_EQ(RunUnderX("second-edit menu.hmenu"), 0) << Report("menu.hmenu") << Slurp(In("second.err"));
    EXPECT_EQ(Slurp(In("second.err")), "halyard: waiting for menu.hmenu, which is open in the menu editor\u2026\n");
    EXPECT_EQ(Slurp(In("second.out")), "menu.hmenu is unchanged\n");
}

} // namespace
