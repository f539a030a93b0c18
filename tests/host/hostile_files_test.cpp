// The program on a file system that someone else prepared: links and FIFOs
// planted in the publish folder, at a file's name or at the temporary names
// an earlier version used, and inputs that never end. Nothing outside the
// folder a command writes may change, no command may wait forever, and
// every refusal names the path and what is wrong with it.
#include "output/temp_folder.h"
#include "support/program_test.h"
#include "support/sanitizer.h"
#include "support/tree_snapshot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using halyard::test::ProgramRun;

namespace {

// Every test starts with a file in outside/ and a fresh menu.hmenu beside it. The planted links
// point into outside/, so a write that followed one would show up as a change there.
class HostileFiles : public halyard::test::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        WriteBytes(In("outside/victim"), "the victim's own bytes\n");
        ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    }

    // Runs the script with a clean publish folder and a fresh menu, and
    // checks that nothing in outside/ changed, byte for byte.
    ProgramRun RunKeepingOutside(const std::string& script)
    {
        // Only site is cleared. Other files, such as a FIFO or doc.pdf, stay from case to case,
        // which is why the scripts that make a FIFO remove the old one first.
        fs::remove_all(In("site"));
        // Some scripts set a link's address or replace menu.hmenu itself. Forcing a new one keeps
        // that out of the next case.
        EXPECT_EQ(Halyard("new --force menu.hmenu").status, 0);
        // Taken after the menu is made, so that nothing but the script lies between the two
        // snapshots.
        const TreeSnapshot before = SnapshotTree(In("outside"));
        const ProgramRun run = Shell(script);
        // A check that does not stop the test, since GoogleTest's ASSERT macros cannot be used in
        // a function that returns a value.
        EXPECT_EQ(SnapshotTree(In("outside")), before);
        return run;
    }

    bool IsRegularFile(const std::string& name) const
    {
        struct stat info {};
        // lstat looks at the name itself. With stat, a link to the victim would pass as a regular
        // file, and the test could not tell a replaced link from one still in place.
        return ::lstat(In(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }
};

} // namespace

TEST_F(HostileFiles, PlantedLinksFifosAndTemporaryNamesAreNeverFollowed)
{
    struct Case {
        const char* what;
        std::string script;
        int status;
        const char* message;   // in the error output; empty for none
        const char* replaced;  // a planted name that is now a regular file
    };
    // A run that hangs on a FIFO is ended after 60 seconds with status 124, which matches neither
    // the 0 nor the 1 that the cases expect.
    const std::string publish = "timeout 60 $H publish menu.hmenu site";
    // The temporary names ended in the process number. In those cases the inner shell plants links
    // named with its own number, $$, and then uses exec, which keeps that number for the program.
    // The names therefore match exactly; without exec the program would run under another number
    // and the planted links would test nothing.
    const Case cases[] = {
        {"a subfolder that is a link", "mkdir site && ln -s ../outside site/js && " + publish + " --folders 'js|js'", 1,
         "site/js: is a symbolic link; nothing is written through it", nullptr},
        {"a subfolder that is a link to nothing",
         "mkdir site && ln -s ../outside/made site/js && " + publish + " --folders 'js|js'", 1,
         "site/js: is a symbolic link", nullptr},
        {"a link on the way to a subfolder",
         "mkdir site && ln -s ../outside site/a && " + publish + " --folders 'js|a/b'", 1, "site/a: is a symbolic link",
         nullptr},
        {"a link for a linked file's subfolder",
         "mkdir site && ln -s ../outside site/files && echo pdf > doc.pdf && $H url menu.hmenu 2 \"file://$PWD/doc.pdf\" "
         "&& " + publish + " --folders 'pdf|files'",
         1, "site/files: is a symbolic link", nullptr},
        {"a link at collapse.js", "mkdir site && ln -s ../outside/victim site/collapse.js && " + publish, 0, "",
         "site/collapse.js"},
        {"a FIFO at collapse.js", "mkdir site && mkfifo site/collapse.js && " + publish, 0, "", "site/collapse.js"},
        {"a link at index.html", "mkdir site && ln -s ../outside/victim site/index.html && " + publish, 0, "",
         "site/index.html"},
        {"a link at a linked file's copy",
         "mkdir site && ln -s ../outside/victim site/doc.pdf && echo pdf > doc.pdf && "
         "$H url menu.hmenu 2 \"file://$PWD/doc.pdf\" && " + publish,
         0, "", "site/doc.pdf"},
        {"a link at the picture", "ln -s outside/victim out.png && timeout 60 $H preview menu.hmenu out.png", 0, "",
         "out.png"},
        {"the old temporary names of a publish",
         "mkdir -p site/js && exec sh -c 'for f in index.html js/collapse.js js/transition.js "
         "js/jquery-1.4.2.min.js fontawesome-webfont.ttf font-awesome.css; do ln -s \"$PWD/outside/victim\" "
         "site/$f.tmp-$$; done; exec \"$H\" publish menu.hmenu site --folders js\\|js'",
         0, "", "site/js/collapse.js"},
        {"the old temporary name of copy",
         "exec sh -c 'ln -s outside/victim out.hmenu.tmp-$$ && exec \"$H\" copy menu.hmenu out.hmenu'", 0, "",
         "out.hmenu"},
        {"the old temporary name of url",
         "exec sh -c 'ln -s outside/victim menu.hmenu.tmp-$$ && exec \"$H\" url menu.hmenu 0 x'", 0, "",
         "menu.hmenu"},
        {"the old temporary name of new",
         "rm -f n.hmenu && exec sh -c 'ln -s outside/victim n.hmenu.tmp-$$ && exec \"$H\" new n.hmenu'", 0, "",
         "n.hmenu"},
        {"the old temporary name of preview",
         "exec sh -c 'ln -s outside/victim p.png.tmp-$$ && exec \"$H\" preview menu.hmenu p.png'", 0, "",
         "p.png"},
        {"a FIFO as jQuery", "rm -f fifo && mkfifo fifo && " + publish + " --jquery fifo", 1,
         "cannot read fifo: not a regular file", nullptr},
        {"a FIFO as the project", "rm -f fifo && mkfifo fifo && timeout 60 $H info fifo", 1,
         "fifo: not a regular file", nullptr},
        {"a FIFO as the site structure", "rm -f fifo && mkfifo fifo && timeout 60 $H site fifo", 1,
         "fifo: cannot read the site structure: not a regular file", nullptr},
        {"a device as the site structure", "timeout 60 $H site --stats /dev/zero", 1,
         "/dev/zero: cannot read the site structure: not a regular file", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = RunKeepingOutside(c.script);
        EXPECT_EQ(run.status, c.status) << run.err;
        // An empty message would be found in any text, so cases without one skip the search.
        if (*c.message != 0) {
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        }
        if (c.replaced != nullptr) {
            EXPECT_TRUE(IsRegularFile(c.replaced));
        }
        // A refused publish must not leave a page behind. For the other commands site was cleared
        // beforehand, so this holds without their doing.
        if (c.status != 0) {
            EXPECT_FALSE(fs::exists(In("site/index.html")));
        }
        // Whatever a publish wrote is in its list; no temporary file stays.
        for (const auto& entry : fs::recursive_directory_iterator(m_dir)) {
            // symlink_status does not follow links, so planted links and FIFOs are passed over.
            // That matters for the planted ".tmp-" links: status would report them as the regular
            // file they point to, and their names would fail the next check.
            if (entry.symlink_status().type() != fs::file_type::regular)
                continue;
            const std::string path = fs::relative(entry.path(), m_dir).string();
            EXPECT_EQ(path.find(".tmp-"), std::string::npos) << path;
            // Paths are relative to the test's folder, as in the program's list, for example
            // site/js/collapse.js. A regular file under site that the list lacks fails the case.
            if (c.status == 0 && path.rfind("site/", 0) == 0) {
                EXPECT_NE(run.out.find("  wrote " + path + "\n"), std::string::npos) << path << "\n" << run.out;
            }
        }
    }
}

TEST_F(HostileFiles, InputsReadWholeAreBoundedRegularFiles)
{
    // Sparse: the size is claimed without taking the disk.
    for (const char* name : {"huge.js", "huge.xml"}) {
        WriteBytes(In(name), "");
        // One byte above the limit of 256 MB, that is 268,435,457 bytes, so the smallest size to
        // be refused is the one tested.
        fs::resize_file(In(name), (256ull << 20) + 1);
    }
    const ProgramRun jquery = Halyard("publish menu.hmenu site --jquery huge.js");
    EXPECT_EQ(jquery.status, 1);
    EXPECT_NE(jquery.err.find("cannot read huge.js: larger than 256 MB"), std::string::npos) << jquery.err;
    // The whole publish is refused, not just the script that could not be read.
    EXPECT_FALSE(fs::exists(In("site/index.html")));
    const ProgramRun site = Halyard("site --stats huge.xml");
    EXPECT_EQ(site.status, 1);
    EXPECT_NE(site.err.find("huge.xml: cannot read the site structure: larger than 256 MB"), std::string::npos)
        << site.err;
}

TEST_F(HostileFiles, ALinkedFileLargerThanTheMemoryIsCopiedInBlocks)
{
#ifdef HALYARD_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#else
    // Sparse, so that it takes no disk to speak of; larger than the whole
    // address space the program is given.
    constexpr unsigned long long kLimit = 130ull << 20;
    WriteBytes(In("big.pdf"), "");
    // 160 MB against a limit of 130 MB: neither reading the file whole nor mapping it whole could
    // succeed.
    fs::resize_file(In("big.pdf"), 160ull << 20);
    // The address is set in an ordinary run first, so the limit applies to the publish alone.
    ASSERT_EQ(Halyard("url menu.hmenu 2 'file://" + In("big.pdf").string() + "'").status, 0);
    const pid_t pid = halyard::test::StartHalyard({"publish", "menu.hmenu", "site"}, m_dir, kLimit);
    EXPECT_EQ(halyard::test::WaitForExit(pid), 0) << ReadBytes(In("stderr.txt"));
    // A matching size shows that the copy went on to the end and did not stop after some blocks.
    EXPECT_EQ(fs::file_size(In("site/big.pdf")), 160ull << 20);
#endif
}

TEST_F(HostileFiles, ASiteTextBeyondTheMemoryEndsWithAMessage)
{
#ifdef HALYARD_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#else
    // 9 MB of pages: their tree takes about 150 MB, more than the limit
    // leaves once the program has started in some 80 MB.
    std::string text = "<site>";
    for (int i = 0; i < 200000; ++i)
        text += "<page name=\"p" + std::to_string(i) + "\" url=\"p" + std::to_string(i) + ".html\">t</page>";
    text += "</site>";
    WriteBytes(In("site.xml"), text);
    const pid_t pid = halyard::test::StartHalyard({"site", "--stats", "site.xml"}, m_dir, 120ull << 20);
    // Status 1 means that the program handled the failed allocation and left by itself; an
    // uncaught exception would have ended it with a signal.
    EXPECT_EQ(halyard::test::WaitForExit(pid), 1);
    // The whole error output is compared, so the message must be the one thing written there.
    EXPECT_EQ(ReadBytes(In("stderr.txt")), "halyard: site.xml: not enough memory to read the site structure\n");
#endif
}

TEST_F(HostileFiles, OnlyAddressesThatBeginWithTheSchemeAreFileLinks)
{
    WriteBytes(In("hostname"), "a local file\n");
    const std::string query = "https://example.org/go?to=file://" + In("hostname").string();
    ASSERT_EQ(Halyard("url menu.hmenu 0 '" + query + "'").status, 0);
    const ProgramRun run = Halyard("publish menu.hmenu site");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(In("site/hostname")));
    EXPECT_NE(ReadBytes(In("site/index.html")).find("<a href=\"" + query + "\""), std::string::npos);
}

// A linked file is published under its own name in the subfolder for its extension, which can be
// the very place of a file the page needs.
TEST_F(HostileFiles, ALinkedFileNeverTakesThePlaceOfThePagesOwn)
{
    struct Case {
        const char* name;
        const char* folders;
        const char* place;
    };
    // With "js|scripts" a linked jquery-1.4.2.min.js would go to scripts/, where the page's own
    // jQuery goes too. Without an entry for the extension the place is the top of the folder, as
    // for index.html and for transition.js with no entries.
    const Case cases[] = {
        {"collapse.js", "js|js", "js/collapse.js"},
        {"transition.js", "", "transition.js"},
        {"jquery-1.4.2.min.js", "js|scripts", "scripts/jquery-1.4.2.min.js"},
        {"index.html", "js|js", "index.html"},
        {"fontawesome-webfont.ttf", "ttf|fonts", "fonts/fontawesome-webfont.ttf"},
        {"font-awesome.css", "ttf|fonts,css|fonts", "fonts/font-awesome.css"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(In("site"));
        WriteBytes(In(std::string("mine/") + c.name), "the user's own file\n");
        const std::string url = "file://" + In(std::string("mine/") + c.name).string();
        // A new menu drops the address set by the case before, so link 3 is the one link with a
        // file behind it.
        ASSERT_EQ(Halyard("new --force menu.hmenu").status, 0);
        ASSERT_EQ(Halyard("url menu.hmenu 3 '" + url + "'").status, 0);
        const ProgramRun run = Halyard(std::string("publish menu.hmenu site --folders '") + c.folders + "'");
        EXPECT_EQ(run.status, 1);
        // The search stops after "which is ", because the words that follow may differ from file
        // to file.
        EXPECT_NE(run.err.find("link 3 (" + url + ") would be published as " + c.place + ", which is "),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("; rename the linked file " + In(std::string("mine/") + c.name).string()),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(fs::exists(In("site/index.html")));
        // Neither the page nor the disputed file is there, so the clash has to be found before
        // either of them is written.
        EXPECT_FALSE(fs::exists(In("site") / c.place));
    }
}

TEST_F(HostileFiles, RefusalsSayWhatIsWrongWithWhichPath)
{
    // The folder is not empty, so the copy cases aim at something that a file could not simply
    // replace.
    fs::create_directories(In("folder/inside"));
    fs::create_directories(In("docs"));
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
    // The rows with status 0 are warnings: a link to a folder or a FIFO, or a --folders entry
    // leading upwards, is reported and the publish still succeeds. The rows with status 1 concern
    // a path the command itself has to read or write, and there it gives up.
    const Case cases[] = {
        {"$H url menu.hmenu 2 \"file://$PWD/docs\" && $H publish menu.hmenu site", 0,
         "points to a folder, not a file; nothing is copied"},
        {"rm -f fifo && mkfifo fifo && $H url menu.hmenu 2 \"file://$PWD/fifo\" && timeout 60 $H publish menu.hmenu site",
         0, "points to something that is not a regular file"},
        {"$H copy menu.hmenu folder/", 1, "folder/: names a folder, not a file"},
        {"$H copy menu.hmenu folder", 1, "folder: Is a directory"},
        {"mkdir -p site && ln -sfn nowhere site/js && $H publish menu.hmenu site --folders 'js|js'", 1,
         "site/js: is a symbolic link"},
        {"$H info ''", 1, "halyard: an empty path names no file"},
        {"$H copy menu.hmenu ''", 1, "halyard: an empty path names no file"},
        {"$H publish menu.hmenu ''", 1, "halyard: an empty path names no folder"},
        {"$H publish menu.hmenu site --folders 'js|../up,pdf|files'", 0,
         "--folders entry \"js|../up\": the subfolder \"../up\" could lead out of the publish folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::remove_all(In("site"));
        // Two rows set the address of link 2. Without a new menu the later publish runs would
        // repeat their warnings.
        ASSERT_EQ(Halyard("new --force menu.hmenu").status, 0);
        const ProgramRun run = Shell(c.script);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}
