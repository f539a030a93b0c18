// Runs the built `halyard` program as a person would, on real files.
#include "support/record_bytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/program_test.h"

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
using halyard::test::Bytes;
using halyard::test::ReadHexFixture;

namespace {

Bytes FileBytes(const fs::path& path)
{
    const std::string text = Slurp(path);
    return Bytes(text.begin(), text.end());
}

// Replaces whatever the file held. The stream closes as the function returns, so a command started
// next reads the complete bytes.
void WriteBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using HalyardProgram = halyard::test::ProgramTest;

} // namespace

TEST_F(HalyardProgram, NewWritesTheRecordOfAFreshObject)
{
    const ProgramRun run = Halyard("new menu.hmenu");
    ASSERT_EQ(run.status, 0) << run.err;
    // Compared byte for byte, so a changed default value or layout fails here even if the program
    // can still read its own output.
    EXPECT_EQ(FileBytes(In("menu.hmenu")), ReadHexFixture("core/fixtures/default_record.hex"));
    // A temporary file left beside the record would raise the count to 4.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), {}), 3) << "only the record and the two captures";
}

// The three bytes are no valid record, so the refusal has to come from the name being taken and
// not from the content. The forced run leaves 784 bytes, the size of a fresh record, so nothing of
// the old file survives.
TEST_F(HalyardProgram, NewKeepsAnExistingFileUnlessForced)
{
    WriteBytes(In("menu.hmenu"), {1, 2, 3});
    const ProgramRun refused = Halyard("new menu.hmenu");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("menu.hmenu exists"), std::string::npos) << refused.err;
    EXPECT_EQ(FileBytes(In("menu.hmenu")), (Bytes{1, 2, 3}));

    EXPECT_EQ(Halyard("new --force menu.hmenu").status, 0);
    EXPECT_EQ(FileBytes(In("menu.hmenu")).size(), 784u);
}

TEST_F(HalyardProgram, InfoDescribesModuleMenuSettingsAndSizes)
{
    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    const ProgramRun run = Halyard("info menu.hmenu");
    ASSERT_EQ(run.status, 0) << run.err;
    // Each fragment is searched on its own: the order of the lines is free, but the spacing inside
    // a fragment counts. The height of 37 px is the bar height 35 plus 2.
    for (const char* expected :
         {"Halyard: Implements an animated CSS drop down menu", "interface version 10", "menu (3 headers, 7 links)",
          "\"Under development\"  icon hourglass-o", "fontName = \"Arial\"", "subBackgroundColor = 0x00CA8B42",
          "padding = 15, 10, 15, 10", "bar height 35 px, minimum size 10 x 37 px", "  -1: 10|10"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
}

TEST_F(HalyardProgram, InfoJsonHasStableKeys)
{
    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    const ProgramRun run = Halyard("info --json menu.hmenu");
    ASSERT_EQ(run.status, 0) << run.err;
    QJsonParseError error{};
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
    // A missing key reads as undefined, which toInt turns into 0 and toString into an empty
    // string. The values expected below are neither, so a renamed key fails.
    EXPECT_EQ(root["caption"].toString(), "Halyard");
    EXPECT_EQ(root["interfaceVersion"].toInt(), 10);
    const QJsonArray menu = root["menu"].toArray();
    ASSERT_EQ(menu.size(), 3);
    EXPECT_EQ(menu[1].toObject()["links"].toArray()[2].toObject()["icon"].toString(), "hourglass-o");
    EXPECT_EQ(root["settings"].toObject()["breakpoint"].toInt(), 480);
    EXPECT_EQ(root["settings"].toObject()["subTextHoverColor"].toString(), "0x00CA8B42");
    // With the default menu this is 37 against 35 + 2. If both keys were gone it would compare 0
    // with 2 and still fail.
    EXPECT_EQ(root["minimumSize"].toObject()["height"].toInt(), root["menuHeight"].toInt() + 2);
    EXPECT_EQ(root["breakpoints"].toObject()["-1"].toString(), "10|10");
}

TEST_F(HalyardProgram, InfoShowsHeadersAndLinksOfAnyRecord)
{
    // A link with a child that holds a child: a shape no editor makes.
    using halyard::test::RecordWriter;
    // Builds Top > Link > Below > Deeper. The leading Word(1) is the number of headers; each item
    // is then five strings, the text and the address first, followed by the count of its children.
    RecordWriter menu;
    menu.Word(1).String(u"Top").String(u"PARENT").String(u"").String(u"").String(u"").Word(1);
    menu.String(u"Link").String(u"https://example.org/").String(u"").String(u"").String(u"").Word(1);
    menu.String(u"Below").String(u"").String(u"").String(u"").String(u"").Word(1);
    menu.String(u"Deeper").String(u"").String(u"").String(u"").String(u"").Word(0);
    const Bytes record = ReadHexFixture("core/fixtures/default_record.hex");
    // The default menu with its count takes bytes 4 to 595. The four bytes before it and the
    // settings from 596 on are kept, so a menu of another length fits between them.
    Bytes deep(record.begin(), record.begin() + 4);
    deep.insert(deep.end(), menu.Get().begin(), menu.Get().end());
    deep.insert(deep.end(), record.begin() + 596, record.end());
    WriteBytes(In("deep.hmenu"), deep);

    const ProgramRun text = Halyard("info deep.hmenu");
    ASSERT_EQ(text.status, 0) << text.err;
    // The number covers direct children: Below is counted and Deeper is not, so the line says 1
    // although two items lie beneath the link.
    EXPECT_NE(text.out.find("\"Link\"  url \"https://example.org/\"\n          (1 items below this link are not used)"),
              std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("Deeper"), std::string::npos);
    const ProgramRun json = Halyard("info --json deep.hmenu");
    const QJsonObject link =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object()["menu"].toArray()[0].toObject()["links"].toArray()[0].toObject();
    EXPECT_EQ(link["unusedItems"].toInt(), 1);
}

TEST_F(HalyardProgram, InfoEscapesControlCharactersAsSiteDoes)
{
    // A fresh object already holds the default headers and links. Changing texts inside it keeps
    // the number of items, which makes the line counts at the end comparable.
    CSitoraExtension object;
    CMenuBarItem& link = object.m_items[0].m_children[0];
    // Printed raw, the newline and the quotes would forge a second link line. Escaped, the ESC
    // byte becomes \x1B, the newline \n and each quote \", so the text stays within one quoted
    // string.
    link.m_strText = u"Red\x1b[31m\n  \"Forged\"  url \"x\"";
    link.m_strUrl = u"https://example.org/\a";
    link.m_strTarget = u"_blank\r";
    object.m_strFontName = u"Arial\t\\";
    const Bytes record = halyard::test::StoreObject(object);
    WriteBytes(In("hostile.hmenu"), record);

    const ProgramRun run = Halyard("info hostile.hmenu");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("      \"Red\\x1B[31m\\n  \\\"Forged\\\"  url \\\"x\\\"\"  icon globe  url "
                           "\"https://example.org/\\x07\"  target _blank\\r\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("fontName = \"Arial\\t\\\\\"\n"), std::string::npos) << run.out;
    // The newline is not in this list because it also ends the real lines; comparing line counts
    // covers it instead.
    for (const char raw : {'\x1b', '\a', '\r', '\t'})
        EXPECT_EQ(run.out.find(raw), std::string::npos) << int(raw);
    // As many lines as the default menu's description.
    ASSERT_EQ(Halyard("new plain.hmenu").status, 0);
    const ProgramRun plain = Halyard("info plain.hmenu");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), std::count(plain.out.begin(), plain.out.end(), '\n'));
}

// The prefix is put in front of the program on the command line. It drops QT_QPA_PLATFORM and
// WAYLAND_DISPLAY because, with either set, Qt could choose a platform that does not touch this
// display, and the test would prove nothing.
TEST_F(HalyardProgram, CommandsWithoutAWindowRunWhereTheDisplayDoesNotAnswer)
{
    // A display number that no server here answers.
    const char kDeadDisplay[] = "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:7391";
    // The order matters: the first command makes the menu.hmenu that the others read.
    for (const char* command :
         {"new menu.hmenu", "info menu.hmenu", "texts menu.hmenu --css", "preview menu.hmenu bar.png",
          "copy menu.hmenu copy.hmenu", "url menu.hmenu 0 https://x/", "publish menu.hmenu site"}) {
        SCOPED_TRACE(command);
        const ProgramRun run = Halyard(command, kDeadDisplay);
        EXPECT_EQ(run.status, 0);
        // An empty error stream also rules out a warning about a failed attempt to connect.
        EXPECT_EQ(run.err, "");
    }
    EXPECT_TRUE(fs::exists(In("site/index.html")));
}

TEST_F(HalyardProgram, CopyStoresTheSameRecordAgain)
{
    Bytes record = ReadHexFixture("core/fixtures/default_record.hex");
    // The settings start at 596. The changed byte tells a copy of what was read from a freshly
    // made default record.
    record[596 + 4 + 14] = 14; // font size 14
    WriteBytes(In("in.hmenu"), record);
    const ProgramRun run = Halyard("copy in.hmenu out.hmenu");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(FileBytes(In("out.hmenu")), record);
}

TEST_F(HalyardProgram, IncompleteRecordNamesFileAndOffsetAndWritesNothing)
{
    const Bytes record = ReadHexFixture("core/fixtures/default_record.hex");
    // Byte 500 lies inside the menu, which runs to byte 595, so the record breaks off among the
    // items.
    WriteBytes(In("cut.hmenu"), Bytes(record.begin(), record.begin() + 500));
    // Shows whether a failed copy touches an existing target: opening it for writing before the
    // source is read completely would empty it.
    WriteBytes(In("out.hmenu"), {9});
    for (const char* command : {"info cut.hmenu", "copy cut.hmenu out.hmenu"}) {
        const ProgramRun run = Halyard(command);
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_NE(run.err.find("cut.hmenu: not a complete menu record: it ends at byte 500"), std::string::npos)
            << run.err;
    }
    EXPECT_EQ(FileBytes(In("out.hmenu")), (Bytes{9}));
    // With no target yet, the failed copy must not leave an empty or partial file either.
    EXPECT_EQ(Halyard("copy cut.hmenu new.hmenu").status, 1);
    EXPECT_FALSE(fs::exists(In("new.hmenu")));
}

TEST_F(HalyardProgram, BytesAfterTheRecordAreCountedInAWarning)
{
    Bytes record = ReadHexFixture("core/fixtures/default_record.hex");
    const Bytes complete = record;
    record.insert(record.end(), {0xAA, 0xBB, 0xCC});
    WriteBytes(In("long.hmenu"), record);
    const ProgramRun run = Halyard("copy long.hmenu out.hmenu");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("warning: long.hmenu: 3 bytes after the menu record are ignored"), std::string::npos)
        << run.err;
    // The extra bytes are not carried over: 787 bytes go in and the 784 of the record come out.
    EXPECT_EQ(FileBytes(In("out.hmenu")), complete);
}

TEST_F(HalyardProgram, MissingOrUnreadableFilesNameTheReason)
{
    const ProgramRun missing = Halyard("info nothing.hmenu");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("nothing.hmenu: No such file or directory"), std::string::npos) << missing.err;

    fs::create_directories(In("folder"));
    // Linux lets a folder be opened for reading and fails at the read, so this error can surface
    // later than that of a missing file.
    const ProgramRun folder = Halyard("info folder");
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("folder: Is a directory"), std::string::npos) << folder.err;

    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    // The source is readable here, so the message has to name the target, whose folder does not
    // exist.
    const ProgramRun unwritable = Halyard("copy menu.hmenu no/such/folder/out.hmenu");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("no/such/folder/out.hmenu: No such file or directory"), std::string::npos)
        << unwritable.err;
}

TEST_F(HalyardProgram, WrongUsageExitsWithTwoAndHelpWithZero)
{
    struct Case {
        const char* args;
        int status;
        const char* shown;
    };
    // Status 2 means a command line that cannot be understood, while the other tests expect 1 when
    // an understood command fails. Too few and too many arguments get the same usage text.
    const Case cases[] = {
        {"", 2, "usage: halyard COMMAND"},
        {"frobnicate", 2, "unknown command frobnicate"},
        {"new", 2, "usage: halyard new"},
        {"new a b", 2, "usage: halyard new"},
        {"info --colour x", 2, "unknown option --colour"},
        {"copy onlyone", 2, "usage: halyard copy"},
        {"--help", 0, "commands:"},
        {"new --help", 0, "usage: halyard new"},
        {"info --help", 0, "usage: halyard info"},
        {"copy --help", 0, "usage: halyard copy"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Halyard(c.args);
        EXPECT_EQ(run.status, c.status) << c.args;
        // The two streams are joined, so the table leaves open which of them carries the text.
        EXPECT_NE((run.out + run.err).find(c.shown), std::string::npos) << c.args << "\n" << run.out << run.err;
    }
}

TEST_F(HalyardProgram, ModuleThatCannotBeLoadedIsReported)
{
    // The assignment in front of the program sets the variable for this run alone. Even a new
    // record needs the module, so the failure has to come before the file is created.
    const ProgramRun run = Halyard("new menu.hmenu", "HALYARD_MODULE=/nonexistent/libhalyard.so");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot load the module"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(In("menu.hmenu")));
}

TEST_F(HalyardProgram, TextsPrintsEachPageTextAsTheModuleReturnsIt)
{
    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    const ProgramRun html = Halyard("texts menu.hmenu --html");
    ASSERT_EQ(html.status, 0) << html.err;
    // Searching backwards from position 0 tests the start of the text. $ID$ is still a placeholder
    // in this output, and the CR LF line ends come through unchanged.
    EXPECT_EQ(html.out.rfind("<ul class=\"$ID$\" id=\"$ID$\">\r\n", 0), 0u) << html.out;

    const ProgramRun css = Halyard("texts menu.hmenu --css");
    // Pins the length of the default style sheet, so a line added to the module's CSS has to
    // change this number.
    EXPECT_EQ(std::count(css.out.begin(), css.out.end(), '\n'), 209);
    EXPECT_EQ(css.out.find("\n\n"), std::string::npos);

    // The quotes keep the shell from reading | as a pipe. The js entry supplies the folder, which
    // comes out in lower case: Scripts gives scripts/transition.js. The pdf entry has no effect on
    // this text.
    const ProgramRun head = Halyard("texts menu.hmenu --head --folders 'js|Scripts,pdf|files'");
    EXPECT_EQ(head.out, "<script type=\"text/javascript\" src=\"scripts/transition.js\"></script>\r\n"
                        "<script type=\"text/javascript\" src=\"scripts/collapse.js\"></script>\r\n");

    EXPECT_EQ(Halyard("texts menu.hmenu --resources").out, "jquery-1.4.2.min.js\nfontawesome-webfont.ttf\n");
    EXPECT_EQ(Halyard("texts menu.hmenu --fonts").out, "Arial\n");
    // One line per link, empty for the seven links without an address; the three headers add none.
    EXPECT_EQ(Halyard("texts menu.hmenu --urls").out, std::string(7, '\n'));
    // The -1 has to be taken as the option's value although it starts with a dash.
    EXPECT_NE(Halyard("texts menu.hmenu --breakpoint -1").out.find("font-size: 13px;"), std::string::npos);
}

// No text, two texts, a value that is no number and an option without its value are all wrong
// usage, even though the record itself is readable.
TEST_F(HalyardProgram, TextsNeedsExactlyOneText)
{
    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    EXPECT_EQ(Halyard("texts menu.hmenu").status, 2);
    EXPECT_EQ(Halyard("texts menu.hmenu --css --html").status, 2);
    EXPECT_EQ(Halyard("texts menu.hmenu --breakpoint wide").status, 2);
    EXPECT_EQ(Halyard("texts menu.hmenu --breakpoint").status, 2);
}

TEST_F(HalyardProgram, UrlReadsAndReplacesALinksAddress)
{
    ASSERT_EQ(Halyard("new menu.hmenu").status, 0);
    // Links are numbered from 0 across the headers, so 6 is the last of seven. The quotes keep the
    // shell from ending the command at &.
    const ProgramRun set = Halyard("url menu.hmenu 6 'https://example.org/team?a=1&b=2'");
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, "https://example.org/team?a=1&b=2\n");
    EXPECT_EQ(Halyard("url menu.hmenu 6").out, "https://example.org/team?a=1&b=2\n");
    // The six empty lines in front show that the other links kept their empty addresses.
    EXPECT_EQ(Halyard("texts menu.hmenu --urls").out, "\n\n\n\n\n\nhttps://example.org/team?a=1&b=2\n");

    const Bytes before = FileBytes(In("menu.hmenu"));
    // 7 is one past the end. -1 has to reach the range check as a number instead of failing as an
    // unknown option, hence status 1 and not 2.
    for (const char* index : {"7", "-1"}) {
        const ProgramRun run = Halyard(std::string("url menu.hmenu ") + index + " x");
        EXPECT_EQ(run.status, 1) << index;
        EXPECT_NE(run.err.find("the menu has 7 links"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Halyard("url menu.hmenu first").status, 2);
    EXPECT_EQ(FileBytes(In("menu.hmenu")), before);
}
