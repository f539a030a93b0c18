// `halyard publish` run as a person would, on real folders.
#include "support/program_test.h"
#include "support/record_bytes.h"

#include "core/sitora_extension.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using halyard::test::ProgramRun;
using halyard::test::Slurp;

namespace {

// Each test starts with a menu.hmenu made by the program's own `new` command and then works on it
// through further command lines, so the tests see only exit statuses, output text and files.
class PublishCommand : public halyard::test::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a broken `new` is reported
        // once and not as a row of failed publishes.
        ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    }
};

} // namespace

TEST_F(PublishCommand, WritesThePageAndEveryFileItNeeds)
{
    // Folder entries read extension|subfolder. Only js and ttf are mapped, yet the style sheets
    // and the woff2 file are expected in fonts as well: what belongs to the icon font follows the
    // ttf entry.
    const ProgramRun run =
        Halyard("publish menu.hmenu site --id topnav --folders 'js|js,ttf|fonts' --breakpoints 768,1024 --title 'A & B'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string page = Slurp(m_dir / "site/index.html");
    // Searching backwards from position 0 can match only at the very start, so this checks what
    // the page begins with.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
    // The menu markup carries $ID$ where the id belongs. One left over would mean that some part
    // of the page missed the replacement by topnav.
    EXPECT_EQ(page.find("$ID$"), std::string::npos);
    for (const char* expected :
         {"<meta charset=\"utf-8\">", "<meta name=\"viewport\"", "<title>A &amp; B</title>",
          "<script type=\"text/javascript\" src=\"js/jquery-1.4.2.min.js\"></script>",
          "<link rel=\"stylesheet\" href=\"fonts/topnav-icons.css\">",
          "<script type=\"text/javascript\" src=\"js/collapse.js\"></script>", "<ul class=\"topnav\" id=\"topnav\">",
          "@media (max-width: 768px)\r\n{\r\n#topnav, #topnav > li > a", "@media (max-width: 1024px)",
          "function openMenu_topnav( $el )", "$(document).ready(function()",
          "<noscript><style>\n#topnav>li:hover>.topnav-submenu,#topnav>li:focus-within>.topnav-submenu{",
          "@media screen and (max-width:480px){#topnav>li:hover"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected;

    for (const char* file : {"js/jquery-1.4.2.min.js", "js/collapse.js", "js/transition.js",
                             "fonts/fontawesome-webfont.ttf", "fonts/font-awesome.css", "fonts/topnav-icons.css",
                             "fonts/topnav-icons.woff2", "fonts/topnav-icons.ttf"}) {
        EXPECT_TRUE(fs::is_regular_file(m_dir / "site" / file)) << file;
        EXPECT_NE(run.out.find(std::string("wrote site/") + file), std::string::npos) << run.out;
    }
    // The sheet lies beside the font, so its address must be the bare file name. With this folder
    // list "../fonts/" would still resolve, from site/fonts back to site/fonts, but it would break
    // under any other subfolder name; hence the check that it is gone.
    const std::string iconRules = Slurp(m_dir / "site/fonts/font-awesome.css");
    EXPECT_NE(iconRules.find("url('fontawesome-webfont.ttf?v=4.7.0') format('truetype')"), std::string::npos);
    EXPECT_EQ(iconRules.find("../fonts/"), std::string::npos);
    EXPECT_NE(iconRules.find(".fa-home:before"), std::string::npos);
}

TEST_F(PublishCommand, WarnsAboutLinksToMissingLocalFiles)
{
    ASSERT_EQ(Halyard("url menu.hmenu 2 file:///no/such/Report.pdf").status, 0);
    const ProgramRun run = Halyard("publish menu.hmenu site");
    // A dead link is a warning and no failure: the status stays 0, the message goes to the error
    // output and the page is still written.
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("link 2 (file:///no/such/Report.pdf) points to a file that does not exist"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::exists(m_dir / "site/index.html"));
}

TEST_F(PublishCommand, BadInputLeavesNoPageBehind)
{
    // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the program runs. As blocker is a regular file, blocker/site can never be made.
    std::ofstream(m_dir / "blocker") << "a file, not a folder";
    std::ofstream(m_dir / "broken.hmenu") << "short";
    struct Case {
        const char* args;
        int status;
        const char* message;
        const char* folder;
    };
    // Status 2 stands for a command line that is wrong in itself, status 1 for a well-formed one
    // that fails on its files.
    const Case cases[] = {
        {"publish menu.hmenu site --id 1st", 2, "--id 1st: an id is a letter", "site"},
        {"publish menu.hmenu site --id 'a\"b'", 2, "an id is a letter", "site"},
        {"publish menu.hmenu site --breakpoints 768,wide", 2, "--breakpoints takes whole positive widths", "site"},
        {"publish menu.hmenu site --colour red", 2, "unknown option --colour", "site"},
        {"publish broken.hmenu site", 1, "broken.hmenu: not a complete menu record", "site"},
        {"publish nothing.hmenu site", 1, "nothing.hmenu: No such file or directory", "site"},
        {"publish menu.hmenu blocker/site", 1, "blocker/site", "blocker/site"},
        {"publish menu.hmenu site --jquery /no/such/jquery.js", 1, "cannot read /no/such/jquery.js", "site"},
    };
    // The cases share one folder and run in order, so a page left behind by one case would also
    // fail the later ones that name the same site.
    for (const Case& c : cases) {
        const ProgramRun run = Halyard(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
        EXPECT_FALSE(fs::exists(m_dir / c.folder / "index.html")) << c.args;
        for (const auto& entry : fs::directory_iterator(m_dir))
            EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

TEST_F(PublishCommand, WarnsAboutIconsTheIconFontDoesNotHave)
{
    CSitoraExtension object;
    object.m_items[0].m_strIcon = u"doesnotexist";
    // The name begins with a known icon, home, and is still expected to be reported: the whole
    // name counts, not its beginning.
    object.m_items[1].m_children[2].m_strIcon = u"home\" onmouseover=\"x";
    const halyard::test::Bytes bytes = halyard::test::StoreObject(object);
    // Binary mode keeps the stored record byte for byte; the file is closed at the end of the
    // statement, before the program opens it.
    std::ofstream(m_dir / "icons.hmenu", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const ProgramRun run = Halyard("publish icons.hmenu site");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("\"Home\" has the icon \"doesnotexist\", which the icon font does not have"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("\"Under development\" has the icon \"home\" onmouseover=\"x\""), std::string::npos) << run.err;
    // The known icons pass without a word: two warnings, no more.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    // The untouched default menu must publish silently, which shows that the two warnings come
    // from the two changed icons.
    EXPECT_EQ(Halyard("publish menu.hmenu plain").err, "");
}
