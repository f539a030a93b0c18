/*
 * Covers two sides of the menu's links. The first tests turn local file addresses into published
 * ones: the folder part is dropped, a subfolder is chosen by file extension from the publish
 * folder list, and the result is percent-encoded. RewriteFileLink is also called directly, with
 * either separator and a callable for the subfolder. The later tests cover the running numbers by
 * which GetURLCount, GetURL and SetURL reach the links below the headers, including numbers that
 * match no link.
 */
#include "core/sitora_extension.h"
#include "output/path_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Comparing as UTF-8 makes a failed expectation print readable text.
std::string Utf8(const CString& text)
{
    return text.ToUtf8();
}

// Each entry has the form "extension|subfolder", as in "png|images". The call replaces the list
// the object held before.
void SetFolders(CSitoraExtension& extension, std::initializer_list<const WCHAR*> entries)
{
    CStringArray folders;
    for (const WCHAR* entry : entries)
        folders.Add(entry);
    extension.SetPublishFolders(folders);
}

// Builds a header whose links are numbered from 0 behind the prefix: Header(u"A", 2, u"a") holds
// "a0" and "a1". With a count of 0 the header has no children.
CMenuBarItem Header(const WCHAR* text, int linkCount, const WCHAR* urlPrefix)
{
    CMenuBarItem header;
    header.m_strText = text;
    header.m_strUrl = u"PARENT";
    for (int i = 0; i < linkCount; ++i) {
        CMenuBarItem link;
        CString url;
        url.Format(u"%s%d", urlPrefix, i);
        link.m_strUrl = url;
        header.m_children.Add(link);
    }
    return header;
}

} // namespace

TEST(LinkResolution, GetRealUrlRewritesOnlyLocalFileLinks)
{
    CSitoraExtension extension;
    // The pdf and gif entries are there to be refused: one climbs out with "..", the other is
    // absolute.
    SetFolders(extension, {u"png|images", u"pdf|../outside", u"gif|/abs"});
    struct Case {
        const WCHAR* url;
        const char* expected;
    };
    // In the first case everything up to the last "/" goes, leaving "logo.png"; its extension png
    // maps to "images", which gives "./images/logo.png". The txt file has no entry in the list and
    // lands directly under "./".
    const Case cases[] = {
        {u"file:///home/me/site/img/logo.png", "./images/logo.png"},
        {u"file:///home/me/docs/report.txt", "./report.txt"},
        {u"file:///logo.png", "./images/logo.png"},
        // The folder part runs to the last separator, so a repeated address
        // is swallowed into it as a whole.
        {u"file:///home/me/a.png?file:///home/me/a.png", "./images/a.png"},
        // The two slashes of the scheme are not a folder separator.
        {u"file://logo.png", "file://logo.png"},
        // A Windows path has no folder separator of this platform.
        {u"file://C:\\Site\\logo.png", "file://C:\\Site\\logo.png"},
        {u"FILE:///home/me/logo.png", "FILE:///home/me/logo.png"},
        // A web address that names a file in its query is no file link.
        {u"https://example.org/go?to=file:///etc/hostname", "https://example.org/go?to=file:///etc/hostname"},
        {u" file:///home/me/logo.png", " file:///home/me/logo.png"},
        // Subfolders that would leave the publish folder are not used.
        {u"file:///home/me/r.pdf", "./r.pdf"},
        {u"file:///home/me/i.gif", "./i.gif"},
        {u"mailto:someone", "mailto:someone"},
        {u"smartlink://next", "smartlink://next"},
        {u"./about.html#team", "./about.html#team"},
        {u"http://example.com/a/b.png", "http://example.com/a/b.png"},
        {u"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(extension.GetRealURL(c.url)), c.expected) << CString(c.url).ToUtf8();
}

TEST(LinkResolution, GetRealUrlPercentEncodesTheFolderAndTheFileName)
{
    CSitoraExtension extension;
    // The "/" in "docs/#1" must survive as a separator while the "#" is encoded, since a bare "#"
    // would begin a fragment.
    SetFolders(extension, {u"png|my images", u"pdf|docs/#1", u"js|my scripts"});
    struct Case {
        const WCHAR* url;
        const char* expected;
    };
    // Letters, digits and "-", "_", ".", "~" stay as they are; other characters become their UTF-8
    // bytes in hexadecimal, so "é" turns into %C3%A9. A lone surrogate has no UTF-8 form and is
    // written as the replacement character, %EF%BF%BD.
    const Case cases[] = {
        {u"file:///d/report-2024_v1.0~final.txt", "./report-2024_v1.0~final.txt"},
        {u"file:///d/a#b.txt", "./a%23b.txt"},
        {u"file:///d/a?b=c&d.txt", "./a%3Fb%3Dc%26d.txt"},
        {u"file:///d/100%.txt", "./100%25.txt"},
        {u"file:///d/two\nlines.txt", "./two%0Alines.txt"},
        {u"file:///d/it's \"q\" <x>.txt", "./it%27s%20%22q%22%20%3Cx%3E.txt"},
        {u"file:///d/Caf\u00e9 \U0001F600.txt", "./Caf%C3%A9%20%F0%9F%98%80.txt"},
        {u"file:///d/lone\xD800.txt", "./lone%EF%BF%BD.txt"},
        {u"file:///d/logo.png", "./my%20images/logo.png"},
        {u"file:///d/x.pdf", "./docs/%231/x.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(extension.GetRealURL(c.url)), c.expected) << CString(c.url).ToUtf8();
    // The scripts' subfolder in the head tags is an address too.
    EXPECT_NE(Utf8(extension.GetHeaderHtml()).find("src=\"my%20scripts/collapse.js\""), std::string::npos);
}

TEST(LinkResolution, GetRealUrlWithoutFolderListGivesTheFileNameOnly)
{
    CSitoraExtension extension;
    // Without a list no extension has a subfolder, so even a png lands directly under "./".
    EXPECT_EQ(Utf8(extension.GetRealURL(u"file:///home/me/site/img/logo.png")), "./logo.png");
}

TEST(LinkResolution, RewriteFileLinkWithEitherSeparator)
{
    struct Case {
        const WCHAR* url;
        WCHAR separator;
        const WCHAR* subFolder;
        const char* expected;
    };
    const Case cases[] = {
        {u"file://C:\\Site\\img\\logo.png", u'\\', u"images", "./images/logo.png"},
        {u"file://C:\\Site\\img\\logo.png", u'\\', u"", "./logo.png"},
        {u"file:///C:/Site/doc.pdf", u'\\', u"files", "file:///C:/Site/doc.pdf"},
        {u"file://C:\\a\\x.png#file://C:\\a\\x.png", u'\\', u"", "./x.png"},
        {u"file://C:\\Site\\logo.png", u'/', u"images", "file://C:\\Site\\logo.png"},
        {u"file:///home/me/logo.png", u'/', u"images", "./images/logo.png"},
        {u"file:///home/me/logo.png", u'/', u"a/b", "./a/b/logo.png"},
        // Only an address that begins with the scheme is a file link.
        {u"see file:///home/me/logo.png", u'/', u"", "see file:///home/me/logo.png"},
        {u"file://", u'/', u"images", "file://"},
        {u"http://example.com/x.png", u'/', u"images", "http://example.com/x.png"},
    };
    for (const Case& c : cases) {
        const CString subFolder(c.subFolder);
        // The subfolder is handed over as a callable, so the rewrite can leave it unasked when the
        // address is not rewritten.
        EXPECT_EQ(Utf8(RewriteFileLink(c.url, [&] { return subFolder; }, c.separator)), c.expected)
            << CString(c.url).ToUtf8();
    }
}

TEST(LinkResolution, SubFolderIsAskedOnlyForFileLinksWithAFolder)
{
    int asked = 0;
    const auto subFolder = [&] {
        ++asked;
        return CString();
    };
    // The first address has another scheme and the second has no folder separator after the
    // scheme, so both return before the subfolder matters. Only the third call raises the count to
    // 1.
    RewriteFileLink(u"http://example.com/a/b.png", subFolder);
    RewriteFileLink(u"file://logo.png", subFolder);
    EXPECT_EQ(asked, 0);
    RewriteFileLink(u"file:///home/logo.png", subFolder);
    EXPECT_EQ(asked, 1);
}

TEST(LinkResolution, DefaultMenuNumbersItsSevenLinks)
{
    CSitoraExtension extension;
    EXPECT_EQ(extension.GetURLCount(), 7);
    // Writing a distinct text through every number shows where each one lands in the tree, without
    // relying on the default addresses.
    for (int i = 0; i < 7; ++i) {
        CString url;
        url.Format(u"u%d", i);
        extension.SetURL(i, url);
    }
    // Numbers run through the links header by header; the first link of
    // "Projects" is number 2.
    EXPECT_EQ(Utf8(extension.m_items[1].m_children[0].m_strUrl), "u2");
    // Number 6 is the second link of the third header, so that header starts at 5 and the three
    // headers hold 2, 3 and 2 links.
    EXPECT_EQ(Utf8(extension.m_items[2].m_children[1].m_strUrl), "u6");
    for (int i = 0; i < 7; ++i) {
        CString url;
        url.Format(u"u%d", i);
        EXPECT_EQ(Utf8(extension.GetURL(i)), url.ToUtf8());
    }
    // Headers take no number, so their own addresses must come through the seven writes unchanged.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Utf8(extension.m_items[i].m_strUrl), "PARENT");
}

TEST(LinkResolution, IndexesOutsideTheLinksMatchNothing)
{
    CSitoraExtension extension;
    extension.m_items.RemoveAll();
    extension.m_items.Add(Header(u"A", 2, u"a"));
    // A header without links takes up no number: "A" has 0 and 1, and "B" continues with 2.
    extension.m_items.Add(Header(u"Empty", 0, u""));
    extension.m_items.Add(Header(u"B", 1, u"b"));
    ASSERT_EQ(extension.GetURLCount(), 3);
    EXPECT_EQ(Utf8(extension.GetURL(2)), "b0");

    // The valid numbers are 0 to 2, so -1 and 3 are the nearest ones outside. Reading them gives
    // an empty text and writing them must change nothing, which the checks after the loop confirm.
    for (const int index : {-1, -100, 3, 4, 1000}) {
        EXPECT_EQ(Utf8(extension.GetURL(index)), "") << index;
        extension.SetURL(index, u"changed");
    }
    EXPECT_EQ(Utf8(extension.GetURL(0)), "a0");
    EXPECT_EQ(Utf8(extension.GetURL(1)), "a1");
    EXPECT_EQ(Utf8(extension.GetURL(2)), "b0");
    EXPECT_EQ(Utf8(extension.m_items[1].m_strUrl), "PARENT");

    // GetURL answers what is stored, not the published address.
    extension.SetURL(2, u"file:///home/me/x.png");
    EXPECT_EQ(Utf8(extension.GetURL(2)), "file:///home/me/x.png");
}

TEST(LinkResolution, EmptyMenuHasNoLinks)
{
    CSitoraExtension extension;
    extension.m_items.RemoveAll();
    EXPECT_EQ(extension.GetURLCount(), 0);
    EXPECT_EQ(Utf8(extension.GetURL(0)), "");
    // Setting an address never creates a link, so the count stays 0.
    extension.SetURL(0, u"x");
    EXPECT_EQ(extension.GetURLCount(), 0);
}
