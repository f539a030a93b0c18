// Runs `halyard site` on real files: the tree the module reads from a site
// structure, as an outline, as JSON and as counts.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/program_test.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

const std::string kSiteFixture = std::string(HALYARD_FIXTURES) + "/host/fixtures/site.xml";

// Adds a way to write input files to the shared program fixture. The tests name those files
// without a folder, so the program has to run in `m_dir`.
class SiteCommand : public halyard::test::ProgramTest {
protected:
    // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of
    // its statement, so the file is complete before a program reads it.
    fs::path Write(const std::string& name, const std::string& text) const
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// Text that is not JSON fails the test without ending it. The caller then gets an empty object, as
// it also does for a top-level array, and its lookups yield empty values.
QJsonObject ParseJson(const std::string& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

} // namespace

TEST_F(SiteCommand, OutlineShowsElementsAttributesAndText)
{
    const ProgramRun run = Halyard("site '" + kSiteFixture + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, Slurp(std::string(HALYARD_FIXTURES) + "/host/fixtures/site_outline.txt"));
    EXPECT_EQ(run.err, "");
}

TEST_F(SiteCommand, JsonHoldsEveryMemberOfEveryElement)
{
    const ProgramRun run = Halyard("site --json '" + kSiteFixture + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject root = ParseJson(run.out);
    EXPECT_EQ(root["name"].toString(), "site");
    // `attributeText` is the raw text of the tag, with its quotes, while `attributes` holds the
    // same data taken apart.
    EXPECT_EQ(root["attributeText"].toString(), "name=\"My site\"");
    EXPECT_EQ(root["attributes"].toObject()["name"].toString(), "My site");
    const QJsonArray top = root["children"].toArray();
    // Fatal, because the elements are indexed next and an index past the end is not allowed.
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[1].toObject()["attributes"].toObject()["url"].toString(), "index.html");
    const QJsonArray pages = top[0].toObject()["children"].toArray();
    ASSERT_EQ(pages.size(), 2);
    const QJsonObject second = pages[1].toObject();
    // Entities are not decoded: the five characters "&amp;" come out as they stand in the file.
    EXPECT_EQ(second["attributes"].toObject()["name"].toString(), "A &amp; B");
    EXPECT_EQ(second["content"].toString(), QString::fromUtf8("Caf\xc3\xa9\t\"quoted\" \\ text"));
    EXPECT_EQ(second["children"].toArray()[0].toObject()["name"].toString(), "bookmark");
    // QJsonObject returns its keys sorted, so this list is alphabetical and says nothing about the
    // order in the output. That is why the next check searches the raw text.
    for (const QJsonValue& page : pages)
        EXPECT_EQ(page.toObject().keys(),
                  (QStringList{"attributeText", "attributes", "children", "content", "name"}));
    // Attributes keep the order in which they were read.
    EXPECT_NE(run.out.find("\"attributes\":{\"name\":\"Intro\",\"url\":\"./intro.html\",\"current_page\":\"true\"}"),
              std::string::npos);
}

TEST_F(SiteCommand, JsonEscapesQuotesBackslashesAndControlCharacters)
{
    const fs::path input = Write("odd.xml", "<r a=\"x\\y\x01\">\xF0\x9F\x98\x80 one\ntwo\x1f!</r>");
    const ProgramRun run = Halyard("site --json odd.xml");
    ASSERT_EQ(run.status, 0) << run.err;
    // Checks the escapes in the raw output, because after parsing it can no longer be seen how a
    // character was written.
    EXPECT_NE(run.out.find("\"x\\\\y\\u0001\""), std::string::npos) << run.out;
    const QJsonObject root = ParseJson(run.out);
    EXPECT_EQ(root["attributes"].toObject()["a"].toString(), QString::fromUtf8("x\\y\x01"));
    // The first character takes four bytes in UTF-8 and two units in a QString, so this also
    // covers text beyond the 16-bit range.
    EXPECT_EQ(root["content"].toString(), QString::fromUtf8("\xF0\x9F\x98\x80 one\ntwo\x1f!"));
}

TEST_F(SiteCommand, AMillionLevelsPrintInEveryForm)
{
    // No "<a>" is closed, so each one is the child of the one before. On a usual 8 MiB stack a
    // million levels leave about eight bytes each, so code that recursed once per level while
    // reading or printing would crash.
    std::string deep = "<root>";
    deep.reserve(3000016);
    for (int i = 0; i < 1000000; ++i)
        deep += "<a>";
    Write("deep.xml", deep);
    // A stray ">" descends one level too.
    Write("stray.xml", "<root>" + std::string(1000000, '>'));

    for (const char* file : {"deep.xml", "stray.xml"}) {
        const ProgramRun stats = Halyard(std::string("site --stats ") + file);
        ASSERT_EQ(stats.status, 0) << file << stats.err;
        // The root plus 1000000 nested elements; with one child per level the count and the depth
        // are equal.
        EXPECT_EQ(stats.out, "elements: 1000001\ndepth: 1000001\n") << file;
    }

    const ProgramRun outline = Halyard("site deep.xml");
    ASSERT_EQ(outline.status, 0) << outline.err;
    EXPECT_EQ(std::count(outline.out.begin(), outline.out.end(), '\n'), 1000001);
    EXPECT_EQ(outline.out.substr(0, 15), "root\n  a\n    a\n");
    // Deep lines stop growing at 64 blanks and give the level as a number, the root being level 0.
    // Two blanks per level without a limit would add up to about 10^12 bytes for this file.
    const std::string last = std::string(64, ' ') + "(level 1000000) a\n";
    ASSERT_GE(outline.out.size(), last.size());
    EXPECT_EQ(outline.out.substr(outline.out.size() - last.size()), last);

    const ProgramRun json = Halyard("site --json deep.xml");
    ASSERT_EQ(json.status, 0) << json.err;
    const std::string level = "{\"name\":\"a\",\"attributeText\":\"\",\"attributes\":{},\"content\":\"\",\"children\":[";
    std::string expected = "{\"name\":\"root\",\"attributeText\":\"\",\"attributes\":{},\"content\":\"\",\"children\":[";
    expected.reserve(json.out.size());
    for (int i = 0; i < 1000000; ++i)
        expected += level;
    // Runs one time more than the loop above, because the root, opened in the first string, has to
    // be closed too.
    for (int i = 0; i <= 1000000; ++i)
        expected += "]}";
    expected += "\n";
    // Compared as a truth value: at 74 bytes per level, a failed EXPECT_EQ would try to print
    // about 74 MB twice.
    EXPECT_TRUE(json.out == expected) << "the deep JSON differs; " << json.out.size() << " bytes";
}

TEST_F(SiteCommand, EmptyTextGivesAnUnnamedRootAndAByteOrderMarkIsNoText)
{
    // Without the mark removed, it would be the root's content.
    Write("marked.xml", "\xEF\xBB\xBF<r/>");
    EXPECT_EQ(Halyard("site marked.xml").out, "r\n");

    // Even without any text there is a root element, so the counts are 1 and not 0.
    Write("empty.xml", "");
    EXPECT_EQ(Halyard("site --stats empty.xml").out, "elements: 1\ndepth: 1\n");
    EXPECT_EQ(Halyard("site empty.xml").out, "(unnamed)\n");
    EXPECT_EQ(Halyard("site --json empty.xml").out,
              "{\"name\":\"\",\"attributeText\":\"\",\"attributes\":{},\"content\":\"\",\"children\":[]}\n");
}

TEST_F(SiteCommand, UnreadableFilesAndWrongUsage)
{
    const ProgramRun missing = Halyard("site nothing.xml");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "halyard: nothing.xml: cannot read the site structure: No such file or directory\n");
    EXPECT_EQ(missing.out, "");

    // A folder exists but cannot be read as a file. Only the start of the message is compared,
    // leaving the system's reason open.
    fs::create_directories(m_dir / "folder");
    const ProgramRun folder = Halyard("site folder");
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("folder: cannot read the site structure"), std::string::npos) << folder.err;

    Write("site.xml", "<site/>");
    // The file exists, so only the arguments can be at fault. Two files, both forms at once and
    // the same option twice are all refused. Status 2 sets wrong usage apart from status 1 for a
    // file that cannot be read.
    for (const char* args : {"site", "site site.xml site.xml", "site --json --stats site.xml", "site --tree site.xml",
                             "site --json --json site.xml"}) {
        const ProgramRun run = Halyard(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.err.find("usage: halyard site FILE [--json | --stats]"), std::string::npos) << args;
        EXPECT_EQ(run.out, "") << args;
    }

    const ProgramRun help = Halyard("site --help");
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 can match only at the start, so this tests for a prefix. Help that was
    // asked for goes to standard output, while the usage text after a mistake goes to standard
    // error.
    EXPECT_EQ(help.out.rfind("usage: halyard site FILE [--json | --stats]\n", 0), 0u) << help.out;
    EXPECT_NE(Halyard("--help").out.find("  site FILE"), std::string::npos);
}
