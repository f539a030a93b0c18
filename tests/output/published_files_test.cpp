/*
 * Checks how a menu decides what is published with a page and where each file goes. Entries of the
 * form "extension|subfolder" steer GetPublishSubFolder, and CopyFiles places the embedded scripts
 * and the files behind the menu's file links by the same entries. The file tests set up sources in
 * a TempFolder, run CopyFiles and compare the complete listing, so a stray file fails them as much
 * as a missing one. CopyFiles returns 1 in these tests even when nothing could be written, so the
 * listing has to tell success from failure.
 */
#include "core/sitora_extension.h"
#include "link_menu.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

void SetFolders(CSitoraExtension& extension, std::initializer_list<const WCHAR*> entries)
{
    CStringArray folders;
    for (const WCHAR* entry : entries)
        folders.Add(entry);
    extension.SetPublishFolders(folders);
}

// A set drops order and duplicates, so this suits checks of which names are listed, not of how
// often.
std::set<std::string> Strings(const CStringArray& list)
{
    std::set<std::string> strings;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        strings.insert(list[i].ToUtf8());
    return strings;
}

} // namespace

TEST(PublishedFiles, GetPublishSubFolderMatchesTheExtension)
{
    struct Case {
        std::initializer_list<const WCHAR*> entries;
        const WCHAR* path;
        const char* expected;
    };
    // The last entry for an extension wins, even one without a subfolder: "js|a" then "js|b" gives
    // b, "js|a" then "js" gives none. Entries name the extension without its dot, and "|dot"
    // stands for the empty extension of "x.", which "x" does not have.
    const Case cases[] = {
        {{u"js|js", u"pdf|files"}, u"x.js", "js"},
        {{u"js|js", u"pdf|files"}, u"a.JS", "js"},
        {{u"js|js", u"pdf|files"}, u"C:\\docs\\Report.pdf", "files"},
        {{u"js|js", u"pdf|files"}, u"file:///home/me/Report.PDF", "files"},
        {{u"js|js", u"pdf|files"}, u"x.png", ""},
        {{u"js|js", u"pdf|files"}, u"noext", ""},
        {{u"js|js", u"pdf|files"}, u"", ""},
        // Only the last path component has an extension, whichever separator.
        {{u"js|js", u"d|dir"}, u"/home/a.d/noext", ""},
        {{u"js|js", u"d|dir"}, u"C:\\a.d\\noext", ""},
        {{u"js|js"}, u"x.tar.js", "js"},
        {{u"JS|Scripts"}, u"x.js", "scripts"},
        {{u"js|a", u"js|b"}, u"x.js", "b"},
        {{u"js|a", u"js"}, u"x.js", ""},
        {{u"js|js|extra"}, u"x.js", "js"},
        {{u"js|assets/js"}, u"x.js", "assets/js"},
        {{u".js|js"}, u"x.js", ""},
        {{u"|dot"}, u"x.", "dot"},
        {{u"|dot"}, u"x", ""},
        {{}, u"x.js", ""},
        // Subfolders that would leave the publish folder count as none.
        {{u"js|../x"}, u"x.js", ""},
        {{u"js|/abs"}, u"x.js", ""},
        {{u"js|a\\b"}, u"x.js", ""},
        {{u"js|js", u"js|.."}, u"x.js", ""},
    };
    for (const Case& c : cases) {
        // Each case needs a new extension, since a lookup rewrites the folder list.
        CSitoraExtension extension;
        SetFolders(extension, c.entries);
        EXPECT_EQ(extension.GetPublishSubFolder(c.path).ToUtf8(), c.expected) << CString(c.path).ToUtf8();
    }
}

TEST(PublishedFiles, LookupLeavesTheListInLowerCase)
{
    CSitoraExtension extension;
    SetFolders(extension, {u"JS|Scripts", u"PNG|Images"});
    // Looking up js lowers the png entry as well, so the whole list is rewritten and not just the
    // entry that matched.
    extension.GetPublishSubFolder(u"x.js");
    ASSERT_EQ(extension.m_publishFolders.GetSize(), 2);
    EXPECT_EQ(extension.m_publishFolders[0].ToUtf8(), "js|scripts");
    EXPECT_EQ(extension.m_publishFolders[1].ToUtf8(), "png|images");
}

TEST(PublishedFiles, IncludeResourceNamesJqueryAndTheIconFontWhenNeeded)
{
    CSitoraExtension extension;
    CStringArray files;
    files.Add(u"host.js");
    extension.IncludeResource(files);
    // The second call must add nothing: host.js keeps its place and the two names follow it once.
    extension.IncludeResource(files);
    ASSERT_EQ(files.GetSize(), 3);
    EXPECT_EQ(files[1].ToUtf8(), "jquery-1.4.2.min.js");
    EXPECT_EQ(files[2].ToUtf8(), "fontawesome-webfont.ttf");

    SetLinks(extension, {"a", "b"});
    CStringArray plain;
    extension.IncludeResource(plain);
    EXPECT_EQ(Strings(plain), (std::set<std::string>{"jquery-1.4.2.min.js"}));

    // One icon on a link of the second header is enough.
    CMenuBarItem second = extension.m_items[0];
    // The icon sits on the second link of the second header, so a search that ends with the first
    // of either misses it.
    second.m_children[1].m_strIcon = u"star";
    extension.m_items.Add(second);
    CStringArray withIcon;
    extension.IncludeResource(withIcon);
    EXPECT_EQ(Strings(withIcon), (std::set<std::string>{"jquery-1.4.2.min.js", "fontawesome-webfont.ttf"}));
}

TEST(PublishedFiles, IncludeFontsAddsTheBarFontOnce)
{
    CSitoraExtension extension;
    CStringArray fonts;
    // Names are compared exactly, so "arial" does not stand for "Arial" and the bar's font is
    // added behind it.
    fonts.Add(u"arial");
    extension.IncludeFonts(fonts);
    extension.IncludeFonts(fonts);
    ASSERT_EQ(fonts.GetSize(), 2);
    EXPECT_EQ(fonts[1].ToUtf8(), "Arial");
}

TEST(CopyFiles, WritesScriptsAndCopiesLinkedFilesIntoTheirSubfolders)
{
    TempFolder temp;
    WriteBytes(temp.Path() / "src/img/logo.png", "PNG bytes");
    WriteBytes(temp.Path() / "src/docs/Report.PDF", "PDF bytes");
    WriteBytes(temp.Path() / "publish/Site/images/logo.png", "old logo");
    const std::set<std::string> before = temp.Contents();

    CSitoraExtension extension;
    // With 1, transition.js is published next to collapse.js; the tests that set 0 expect
    // collapse.js alone.
    extension.m_nAnimation = 1;
    // There is no entry for pdf, so Report.PDF goes straight into the publish folder.
    SetFolders(extension, {u"js|js", u"png|images"});
    const std::string logo = "file://" + (temp.Path() / "src/img/logo.png").string();
    SetLinks(extension, {logo, "file://" + (temp.Path() / "src/docs/Report.PDF").string(),
                         "file://" + (temp.Path() / "src/missing.png").string(), "http://example.com/a.png"});

    EXPECT_EQ(extension.CopyFiles(Text(temp.Folder("publish/Site")), u"unused"), 1);

    std::set<std::string> expected = before;
    // images/logo.png is not among the additions because an older copy was there before; that its
    // bytes were replaced is checked below.
    expected.insert({"publish/Site/js", "publish/Site/js/collapse.js", "publish/Site/js/transition.js",
                     "publish/Site/Report.PDF"});
    EXPECT_EQ(temp.Contents(), expected);
    EXPECT_EQ(ReadBytes(temp.Path() / "publish/Site/js/collapse.js"), EmbeddedScript("collapse.js"));
    EXPECT_EQ(ReadBytes(temp.Path() / "publish/Site/js/transition.js"), EmbeddedScript("transition.js"));
    EXPECT_EQ(ReadBytes(temp.Path() / "publish/Site/images/logo.png"), "PNG bytes");
    EXPECT_EQ(ReadBytes(temp.Path() / "publish/Site/Report.PDF"), "PDF bytes");
    // The copy lies where the published link points.
    EXPECT_EQ(extension.GetRealURL(Text(logo)).ToUtf8(), "./images/logo.png");
}

TEST(CopyFiles, PublishesTheScriptsMinified)
{
    for (const std::string name : {"collapse.js", "transition.js"}) {
        const std::string readable = ReadableScript(name);
        const std::string embedded = EmbeddedScript(name);
        // ReadBytes gives an empty text for a file it cannot open, and an empty script would pass
        // the size check. That check multiplies to avoid a rounded division: 9000 readable bytes
        // allow fewer than 6000 embedded ones.
        ASSERT_FALSE(embedded.empty()) << name;
        // The readable file's comments and indentation are gone, and with
        // them more than a third of its bytes.
        EXPECT_LT(embedded.size() * 3, readable.size() * 2) << name;
        EXPECT_EQ(embedded.find("/*"), std::string::npos) << name;
        EXPECT_EQ(embedded.find("\n  "), std::string::npos) << name;
        EXPECT_EQ(embedded.rfind("(function(){", 0), 0u) << name;
    }
}

TEST(CopyFiles, WithoutFolderListEverythingGoesIntoThePublishFolder)
{
    TempFolder temp;
    WriteBytes(temp.Path() / "src/logo.png", "PNG bytes");
    std::filesystem::create_directories(temp.Path() / "publish");

    CSitoraExtension extension;
    extension.m_nAnimation = 0;
    SetLinks(extension, {"file://" + (temp.Path() / "src/logo.png").string()});

    // A publish folder given without its closing separator still holds the files.
    EXPECT_EQ(extension.CopyFiles(Text((temp.Path() / "publish").string()), u""), 1);
    EXPECT_EQ(temp.Contents(),
              (std::set<std::string>{"src", "src/logo.png", "publish", "publish/collapse.js", "publish/logo.png"}));
}

TEST(CopyFiles, NothingLandsOutsideThePublishFolder)
{
    TempFolder temp;
    WriteBytes(temp.Path() / "src/a.pdf", "a");
    WriteBytes(temp.Path() / "src/b.txt", "b");
    WriteBytes(temp.Path() / "src/c.gif", "c");

    CSitoraExtension extension;
    extension.m_nAnimation = 0;
    // None of these subfolders is accepted, so each file falls back to the publish folder itself:
    // a.pdf becomes publish/a.pdf, and collapse.js does not follow "../../js".
    SetFolders(extension, {u"pdf|../outside", u"txt|/abs", u"gif|..\\up", u"js|../../js"});
    const std::string src = "file://" + (temp.Path() / "src").string();
    // Links that end in "..", "." or "/" name no file and copy nothing. The last link has its ".."
    // in the middle, which must not show in the place of the copy.
    SetLinks(extension, {src + "/a.pdf", src + "/b.txt", src + "/c.gif", src + "/..", src + "/.", src + "/",
                         "file://" + temp.Path().string() + "/publish/../src/a.pdf"});

    // The publish folder does not exist yet; CopyFiles makes it.
    EXPECT_EQ(extension.CopyFiles(Text(temp.Folder("publish")), u""), 1);
    EXPECT_EQ(temp.Contents(), (std::set<std::string>{"src", "src/a.pdf", "src/b.txt", "src/c.gif", "publish",
                                                      "publish/collapse.js", "publish/a.pdf", "publish/b.txt",
                                                      "publish/c.gif"}));
}

TEST(CopyFiles, FailuresAreSilent)
{
    TempFolder temp;
    // A file bears the publish folder's name, so neither a folder nor a script can be written
    // there.
    WriteBytes(temp.Path() / "blocker", "a file where a folder should be");
    CSitoraExtension extension;
    SetFolders(extension, {u"js|js"});
    SetLinks(extension, {"file://" + (temp.Path() / "src/missing.png").string()});
    EXPECT_EQ(extension.CopyFiles(Text(temp.Folder("blocker")), u""), 1);
    EXPECT_EQ(temp.Contents(), (std::set<std::string>{"blocker"}));

    // Without a publish folder nothing is written, not even beside the program.
    const auto workingFolder = std::filesystem::current_path();
    // A relative write would land in the working folder, so that is moved to where the listing
    // would show it.
    std::filesystem::current_path(temp.Path());
    EXPECT_EQ(extension.CopyFiles(u"", u""), 1);
    EXPECT_EQ(extension.CopyFiles(nullptr, nullptr), 1);
    // The working folder belongs to the whole process and has to be put back before temp is
    // removed and other tests run. EXPECT lets the test reach this line after a mismatch, where
    // ASSERT would leave early.
    std::filesystem::current_path(workingFolder);
    EXPECT_EQ(temp.Contents(), (std::set<std::string>{"blocker"}));
}
