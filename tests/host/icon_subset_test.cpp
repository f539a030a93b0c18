// The icons a published page loads: a font cut to the menu's icons and the
// few rules they need, beside the whole font that stays for other uses.
#include "support/program_test.h"
#include "support/record_bytes.h"

#include "core/sitora_extension.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using halyard::test::ProgramRun;
using halyard::test::Slurp;

namespace {

class PublishIcons : public halyard::test::ProgramTest {
protected:
    // Writes a menu of one header per icon name, each with two links whose
    // icons are the next names, as menu.hmenu.
    void WriteMenu(const std::vector<std::pair<const WCHAR*, std::vector<const WCHAR*>>>& headers)
    {
        CSitoraExtension object;
        object.m_items.RemoveAll();
        for (const auto& [icon, linkIcons] : headers) {
            CMenuBarItem header;
            header.m_strText = u"Header";
            header.m_strUrl = u"PARENT";
            header.m_strIcon = icon;
            for (const WCHAR* linkIcon : linkIcons) {
                CMenuBarItem link;
                link.m_strText = u"Link";
                link.m_strIcon = linkIcon;
                header.m_children.Add(link);
            }
            object.m_items.Add(header);
        }
        const halyard::test::Bytes bytes = halyard::test::StoreObject(object);
        std::ofstream(In("menu.hmenu"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The selector lines and the unicode-range of the cut rules.
    static std::vector<std::string> RuleLines(const std::string& css)
    {
        std::vector<std::string> lines;
        std::istringstream in(css);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(".fa", 0) == 0 || line.rfind("  unicode-range", 0) == 0 || line.rfind("  src", 0) == 0)
                lines.push_back(line);
        return lines;
    }
};

} // namespace

TEST_F(PublishIcons, DefaultMenuLoadsItsTenIconsOnly)
{
    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    const ProgramRun run = Halyard("publish menu.hmenu site --id topnav --folders 'ttf|fonts'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string page = Slurp(In("site/index.html"));
    EXPECT_NE(page.find("<link rel=\"stylesheet\" href=\"fonts/topnav-icons.css\">"), std::string::npos);
    EXPECT_EQ(page.find("font-awesome.css"), std::string::npos);

    EXPECT_EQ(Slurp(In("site/fonts/topnav-icons.css")),
              Slurp(fs::path(HALYARD_FIXTURES) / "host/fixtures/default_menu_icons.css"));
    const std::string woff2 = Slurp(In("site/fonts/topnav-icons.woff2"));
    const std::string ttf = Slurp(In("site/fonts/topnav-icons.ttf"));
    EXPECT_EQ(woff2.substr(0, 4), "wOF2");
    EXPECT_EQ(ttf.substr(0, 4), std::string("\0\1\0\0", 4));
    EXPECT_LT(woff2.size(), 3000u);
    EXPECT_LT(ttf.size(), 6000u);
    // The whole font and its rules stay beside the cut.
    EXPECT_GT(fs::file_size(In("site/fonts/fontawesome-webfont.ttf")), 100000u);
    EXPECT_TRUE(fs::is_regular_file(In("site/fonts/font-awesome.css")));
    for (const char* file : {"topnav-icons.css", "topnav-icons.woff2", "topnav-icons.ttf"})
        EXPECT_NE(run.out.find(std::string("wrote site/fonts/") + file), std::string::npos) << run.out;
}

// Class names as a browser reads them: a rule shared by several names keeps
// only the name asked for, a name the font has no rule for and a name whose
// quote the markup encodes get nothing, a name used twice one rule.
TEST_F(PublishIcons, TakesTheIconsTheClassesName)
{
    WriteMenu({{u"bars", {u"user", u"no-such-icon"}}, {u"file\" onclick=\"alert(1)", {u"user", u""}}});
    const ProgramRun run = Halyard("publish menu.hmenu site");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(RuleLines(Slurp(In("site/halyard1-icons.css"))),
              (std::vector<std::string>{
                  "  src: url('halyard1-icons.woff2') format('woff2'), url('halyard1-icons.ttf') format('truetype');",
                  "  unicode-range: U+20, U+A0, U+F007, U+F0C9;",
                  ".fa {",
                  ".fa-user:before {",
                  ".fa-bars:before {",
              }));
}

// A font that cannot be cut leaves the page with the whole font, and says so.
TEST_F(PublishIcons, FallsBackToTheWholeFontWhenItCannotBeCut)
{
    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    fs::create_directories(In("fa/fonts"));
    fs::create_directories(In("fa/css"));
    std::ofstream(In("fa/fonts/fontawesome-webfont.ttf")) << "not a font";
    fs::copy_file("/usr/share/fonts-font-awesome/css/font-awesome.css", In("fa/css/font-awesome.css"));
    const ProgramRun run = Halyard("publish menu.hmenu site", "HALYARD_FONT_AWESOME=fa");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("the icon font is not a font that can be cut; the page loads the whole icon font"),
              std::string::npos)
        << run.err;
    EXPECT_NE(Slurp(In("site/index.html")).find("<link rel=\"stylesheet\" href=\"font-awesome.css\">"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(In("site/halyard1-icons.css")));
    EXPECT_FALSE(fs::exists(In("site/halyard1-icons.woff2")));
}
