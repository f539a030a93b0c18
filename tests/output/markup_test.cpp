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
