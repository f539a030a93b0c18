#include "core/sitora_extension.h"
#include "fixture_text.h"

#include <gtest/gtest.h>

namespace {

CMenuBarItem Item(const WCHAR* text, const WCHAR* url, const WCHAR* target, const WCHAR* icon)
{
    CMenuBarItem item;
    item.m_strText = text;
    item.m_strUrl = url;
    item.m_strTarget = target;
    item.m_strIcon = icon;
    return item;
}

CMenuBarItem Header(const WCHAR* text, const WCHAR* icon)
{
    // A header's own target and link text play no part in the markup.
    CMenuBarItem header = Item(text, u"PARENT", u"_top", icon);
    header.m_strLinkText = u"unused";
    return header;
}

} // namespace

TEST(MenuMarkup, DefaultMenu)
{
    CSitoraExtension extension;
    EXPECT_EQ(extension.GetHtml(u"ignored").ToUtf8(), ReadFixture("markup_default.html"));
}

TEST(MenuMarkup, EmptyMenuKeepsTheOuterList)
{
    CSitoraExtension extension;
    extension.m_items.RemoveAll();
    EXPECT_EQ(extension.GetHtml(nullptr).ToUtf8(), ReadFixture("markup_empty.html"));
}

// Plain links, a header without links, empty and hostile icon names,
// captions with markup characters, and values that try to leave their
// attribute; file links with and without a subfolder for their extension.
TEST(MenuMarkup, MixedMenu)
{
    CSitoraExtension extension;
    CStringArray folders;
    folders.Add(u"pdf|files");
    extension.SetPublishFolders(folders);
    extension.m_items.RemoveAll();

    CMenuBarItem news = Header(u"News & Views", u"newspaper-o");
    news.m_children.Add(Item(u"Not shown", u"https://example.com/?a=1&b=2", u"_blank", u"star"));
    extension.m_items.Add(news);

    extension.m_items.Add(Header(u"Tom's \"Corner\" <b>", u""));

    CMenuBarItem files = Header(u"Files", u"file\" onclick=\"alert(1)");
    files.m_children.Add(Item(u"Report \"Q1\" & 'notes' <b>", u"file:///home/me/docs/Report.pdf",
                              u"_self\" onclick=\"x()", u""));
    files.m_children.Add(Item(u"Caf\u00e9 logo", u"file:///home/me/site/img/logo.png", u"", u"picture-o"));
    files.m_children.Add(Item(u"Windows file", u"file://C:\\Site\\logo.png", u"", u""));
    files.m_children.Add(Item(u"Smile \U0001F600", u"mailto:a@b.c\"><script>alert(1)</script>", u"",
                              u"x\"><script>"));
    extension.m_items.Add(files);

    CMenuBarItem contact = Header(u"Contact", u"envelope");
    contact.m_children.Add(Item(u"Write", u"file:///home/me/docs/price list.pdf", u"", u""));
    extension.m_items.Add(contact);

    EXPECT_EQ(extension.GetHtml(u"").ToUtf8(), ReadFixture("markup_mixed.html"));
}

namespace {

std::string Repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

// Long menus are the default entries one after another, and long captions
// that escaping lengthens are written whole, in the link's title and text
// alike.
TEST(MenuMarkup, LongMenusAndLongCaptions)
{
    const std::string listStart = "<ul class=\"$ID$\" id=\"$ID$\">\r\n";
    const std::string listEnd = "</ul>\r\n";
    const std::string fixture = ReadFixture("markup_default.html");
    const std::string entries = fixture.substr(listStart.size(), fixture.size() - listStart.size() - listEnd.size());
    // One piece of caption as stored, in a title and as the link's text.
    const std::u16string piece = u"<b>&\"'\u00e9\U0001F600 ";
    const std::string pieceInTitle = "&lt;b&gt;&amp;&quot;&apos;&#233;&#128512; ";
    const std::string pieceAsText = "&lt;b&gt;&amp;\"'&#233;&#128512; ";
    struct Case {
        int copies;   // of the default menu
        int pieces;   // of the caption that takes the place of "Web Design", or none
    };
    const Case cases[] = {{2, 0}, {300, 0}, {1, 1}, {1, 500}, {40, 300}};
    const CSitoraExtension defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.copies << " copies, " << c.pieces << " pieces");
        std::u16string caption;
        for (int i = 0; i < c.pieces; ++i)
            caption += piece;
        std::string copyEntries = entries;
        if (c.pieces > 0) {
            ReplaceAll(copyEntries, "title=\"Web Design\"", "title=\"" + Repeated(pieceInTitle, c.pieces) + "\"");
            ReplaceAll(copyEntries, "</i>Web Design<", "</i>" + Repeated(pieceAsText, c.pieces) + "<");
        }
        CSitoraExtension menu;
        menu.m_items.RemoveAll();
        for (int i = 0; i < c.copies; ++i)
            for (INT_PTR j = 0; j < defaults.m_items.GetSize(); ++j) {
                const INT_PTR added = menu.m_items.Add(defaults.m_items[j]);
                if (j == 0 && c.pieces > 0)
                    menu.m_items[added].m_children[0].m_strText = CString(caption);
            }
        EXPECT_EQ(menu.GetHtml(u"").ToUtf8(), listStart + Repeated(copyEntries, c.copies) + listEnd);
    }
}
