/*
 * Checks the helpers that turn publish settings into paths and files. The first tests work on text
 * alone; the last three write into a TempFolder of their own and compare what lies there
 * afterwards. The return values of the writing helpers are pinned together with the files, because
 * the two do not say the same thing.
 */
#include "output/path_helpers.h"
#include "output/publish_folders.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

CString Text(const std::string& utf8)
{
    return CString::FromUtf8(utf8);
}

} // namespace

TEST(PathHelpers, ExtractFileNameTakesTheTextAfterTheLastSlash)
{
    struct Case {
        const WCHAR* path;
        const char* expected;
    };
    // Only "/" separates here, so the path with backslashes comes back whole, and a path that ends
    // in "/" has an empty name.
    const Case cases[] = {
        {u"/home/me/docs/Report.pdf", "Report.pdf"},
        {u"/home/me/docs/", ""},
        {u"/x", "x"},
        {u"C:\\docs\\Report.pdf", "C:\\docs\\Report.pdf"},
        {u"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtractFileName(c.path).ToUtf8(), c.expected) << CString(c.path).ToUtf8();
}

TEST(PathHelpers, AddUniqueComparesExactly)
{
    CStringArray list;
    list.Add(u"Arial");
    list.Add(u"jquery-1.4.2.min.js");
    AddUnique(list, u"Arial");
    AddUnique(list, u"jquery-1.4.2.min.js");
    ASSERT_EQ(list.GetSize(), 2);
    // Case, a closing space and emptiness each make a new text, while the second empty one is a
    // duplicate: 2 + 3 = 5 entries.
    AddUnique(list, u"arial");
    AddUnique(list, u"Arial ");
    AddUnique(list, u"");
    AddUnique(list, u"");
    ASSERT_EQ(list.GetSize(), 5);
    EXPECT_EQ(list[2].ToUtf8(), "arial");
    EXPECT_EQ(list[3].ToUtf8(), "Arial ");
    EXPECT_EQ(list[4].ToUtf8(), "");
}

TEST(PathHelpers, SafeSubFoldersStayBelowThePublishFolder)
{
    // "..x" passes because a component is refused for being "..", not for starting with it.
    for (const WCHAR* safe : {u"images", u"js", u"assets/img", u"a.b", u"my files", u"..x"})
        EXPECT_TRUE(IsSafeSubFolder(safe)) << CString(safe).ToUtf8();
    // Besides climbing and absolute paths, this covers empty components ("x/", "a//b"),
    // backslashes, colons, quotes, angle brackets and a tab.
    for (const WCHAR* unsafe : {u"", u".", u"..", u"../x", u"x/..", u"a/../../b", u"/abs", u"x/", u"a//b",
                                u"a\\b", u"..\\x", u"C:", u"c:x", u"a\"b", u"<x>", u"a\tb"})
        EXPECT_FALSE(IsSafeSubFolder(unsafe)) << CString(unsafe).ToUtf8();
}

TEST(PathHelpers, PlainFileNames)
{
    for (const WCHAR* plain : {u"logo.png", u".htaccess", u"...", u"price list.pdf"})
        EXPECT_TRUE(IsPlainFileName(plain)) << CString(plain).ToUtf8();
    for (const WCHAR* notPlain : {u"", u".", u"..", u"a/b", u"C:\\x.png"})
        EXPECT_FALSE(IsPlainFileName(notPlain)) << CString(notPlain).ToUtf8();
}

TEST(PathHelpers, CreateFolderPathMakesEveryFolderAlongThePath)
{
    TempFolder temp;
    const std::string nested = (temp.Path() / "a" / "b" / "c").string();
    EXPECT_TRUE(CreateFolderPath(Text(nested)));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // Existing folders are passed over; the answer tells about the last one.
    EXPECT_FALSE(CreateFolderPath(Text(nested)));
    // With a closing "/" the folder d is made and the answer is still false, so a caller cannot
    // take false for a failure.
    EXPECT_FALSE(CreateFolderPath(Text(nested + "/d/")));
    EXPECT_TRUE(std::filesystem::is_directory(nested + "/d"));
}

TEST(PathHelpers, ExtractResourceFileWritesUnderTheLowerCaseName)
{
    TempFolder temp;
    std::filesystem::create_directories(temp.Path() / "Site" / "JS");
    // Names and types are found without regard to case; the folder keeps its
    // spelling and loses only its closing separators.
    EXPECT_EQ(ExtractResourceFile(u"Collapse.JS", u"js", Text(temp.Folder("Site/JS") + "/")), 1);
    EXPECT_EQ(temp.Contents(), (std::set<std::string>{"Site", "Site/JS", "Site/JS/collapse.js"}));
    EXPECT_EQ(ReadBytes(temp.Path() / "Site/JS/collapse.js"), EmbeddedScript("collapse.js"));

    // Without a closing "/" the file must still land inside Site and not beside it as
    // "Sitetransition.js".
    EXPECT_EQ(ExtractResourceFile(u"transition.js", u"JS", Text((temp.Path() / "Site").string())), 1);
    EXPECT_EQ(ReadBytes(temp.Path() / "Site/transition.js"), EmbeddedScript("transition.js"));
}

TEST(PathHelpers, ExtractResourceFileFailures)
{
    TempFolder temp;
    const CString folder = Text(temp.Folder());
    // No such resource: nothing written, and still 1.
    EXPECT_EQ(ExtractResourceFile(u"missing.js", u"JS", folder), 1);
    // The name exists, but under another type; both have to match.
    EXPECT_EQ(ExtractResourceFile(u"collapse.js", u"TXT", folder), 1);
    EXPECT_EQ(ExtractResourceFile(nullptr, u"JS", folder), 1);
    EXPECT_TRUE(temp.Contents().empty());
    // A folder that does not exist cannot take the file.
    EXPECT_EQ(ExtractResourceFile(u"collapse.js", u"JS", Text(temp.Folder("absent"))), 0);
    // The missing folder has not been made on the way either.
    EXPECT_TRUE(temp.Contents().empty());
}
