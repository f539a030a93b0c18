// A short menu's markup is written through a block of fixed size and goes on
// in the text once it outgrows the block; a longer menu's is written
// straight into a text sized for the length expected of it, which grows
// when the entries come out longer. Long menus and long captions, wherever
// they fall, must give the usual markup.
#include "core/sitora_extension.h"
#include "fixture_text.h"
#include "output/entities.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A caption of length units: letters, markup characters, quotes, letters
// outside ASCII and a surrogate pair, in turn.
CString LongCaption(size_t length)
{
    const std::u16string pattern = u"Menu <b>&\"'\u00e9\u0394\U0001F600 ";
    std::u16string text;
    while (text.size() < length)
        text += pattern[text.size() % pattern.size()];
    return CString(text);
}

} // namespace

TEST(MenuMarkup, LongMenusAreTheEntriesOneAfterAnother)
{
    const std::string fixture = ReadFixture("markup_default.html");
    const std::string listStart = "<ul class=\"$ID$\" id=\"$ID$\">\r\n";
    const std::string listEnd = "</ul>\r\n";
    ASSERT_EQ(fixture.rfind(listStart, 0), 0u);
    const std::string entries = fixture.substr(listStart.size(), fixture.size() - listStart.size() - listEnd.size());

    const CSitoraExtension defaults;
    for (int copies : {2, 17, 40, 300}) {
        CSitoraExtension menu;
        menu.m_items.RemoveAll();
        std::string expected = listStart;
        for (int i = 0; i < copies; ++i) {
            for (INT_PTR j = 0; j < defaults.m_items.GetSize(); ++j)
                menu.m_items.Add(defaults.m_items[j]);
            expected += entries;
        }
        expected += listEnd;
        EXPECT_EQ(menu.GetHtml(u"").ToUtf8(), expected) << copies << " copies of the default menu";
    }
}

TEST(MenuMarkup, LongCaptionsAreWrittenWholeWhereverTheBlockFills)
{
    const std::string fixture = ReadFixture("markup_default.html");
    for (size_t length : {100u, 255u, 256u, 257u, 300u, 2047u, 2100u, 5000u}) {
        const CString caption = LongCaption(length);
        const std::string inTitle = EncodeEntities(caption, true).ToUtf8();
        const std::string asText = EncodeEntities(caption, false).ToUtf8();

        CSitoraExtension menu;
        menu.m_items[0].m_strText = caption;
        menu.m_items[0].m_children[0].m_strText = caption;
        menu.m_items[2].m_children[1].m_strText = caption;
        std::string expected = fixture;
        ReplaceAll(expected, "main-icon\">&nbsp;</i>Home<", "main-icon\">&nbsp;</i>" + asText + "<");
        ReplaceAll(expected, "title=\"Web Design\"", "title=\"" + inTitle + "\"");
        ReplaceAll(expected, "</i>Web Design<", "</i>" + asText + "<");
        ReplaceAll(expected, "title=\"Executives\"", "title=\"" + inTitle + "\"");
        ReplaceAll(expected, "</i>Executives<", "</i>" + asText + "<");
        EXPECT_EQ(menu.GetHtml(u"").ToUtf8(), expected) << "captions of " << length << " units";
    }
}

// The expected length of a long menu is taken from its first headers, so
// long captions further down make the text outgrow the room made for it.
TEST(MenuMarkup, ALongMenuWhoseLaterCaptionsAreLongerOutgrowsItsRoom)
{
    const std::string fixture = ReadFixture("markup_default.html");
    const std::string listStart = "<ul class=\"$ID$\" id=\"$ID$\">\r\n";
    const std::string listEnd = "</ul>\r\n";
    const std::string entries = fixture.substr(listStart.size(), fixture.size() - listStart.size() - listEnd.size());
    const CString caption = LongCaption(3000);
    std::string longEntries = entries;
    ReplaceAll(longEntries, "title=\"Web Design\"", "title=\"" + EncodeEntities(caption, true).ToUtf8() + "\"");
    ReplaceAll(longEntries, "</i>Web Design<", "</i>" + EncodeEntities(caption, false).ToUtf8() + "<");

    const CSitoraExtension defaults;
    CSitoraExtension menu;
    menu.m_items.RemoveAll();
    std::string expected = listStart;
    for (int i = 0; i < 40; ++i) {
        const bool longCaptions = i >= 20;
        for (INT_PTR j = 0; j < defaults.m_items.GetSize(); ++j) {
            const INT_PTR added = menu.m_items.Add(defaults.m_items[j]);
            if (longCaptions && j == 0)
                menu.m_items[added].m_children[0].m_strText = caption;
        }
        expected += longCaptions ? longEntries : entries;
    }
    expected += listEnd;
    EXPECT_EQ(menu.GetHtml(u"").ToUtf8(), expected);
}
