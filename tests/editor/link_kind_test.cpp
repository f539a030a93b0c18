// The text rules of the link dialog that need no window.
#include "editor/link_kind.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace halyard::editor;
using halyard::test::Utf8;

// Feeds literal strings to the link dialog's text functions and compares the results, turned into
// UTF-8 so that failures print readably. The tests share no state. For the bookmark rewrite, an
// empty bookmark cuts at the first "#" before the kind counts; otherwise a page's old bookmark is
// replaced and an external address comes back unchanged.
TEST(LinkKind, BookmarkChoiceRewritesTheUrl)
{
    struct Case {
        const char16_t* url;
        const char16_t* bookmark;
        int kind;
        const char* result;
    };
    const Case cases[] = {
        {u"./a.html#x", u"", kKindPage, "./a.html"},
        {u"./a.html", u"", kKindPage, "./a.html"},
        {u"./a.html#x#y", u"", kKindExternal, "./a.html"}, // the empty bookmark cuts for any kind
        {u"./a.html#x#y", u"z", kKindPage, "./a.html#z"},
        {u"./a.html", u"z", kKindPage, "./a.html#z"},
        {u"", u"z", kKindPage, "#z"},
        {u"http://x.org", u"z", kKindExternal, "http://x.org"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(UrlWithBookmark(CString(c.url), CString(c.bookmark), c.kind)), c.result) << Utf8(CString(c.url));
}

TEST(LinkKind, PageNameAndScheme)
{
    EXPECT_EQ(Utf8(PageNameOfUrl(CString(u"./about.html#team"))), "about");
    // The dot in "v1.2" belongs to a folder, so an extension is looked for after the last slash.
    EXPECT_EQ(Utf8(PageNameOfUrl(CString(u"./docs/v1.2/guide"))), "guide");
    EXPECT_EQ(Utf8(PageNameOfUrl(CString(u"./a.b.html"))), "a.b");
    CString scheme;
    EXPECT_TRUE(GetUrlScheme(CString(u"SmartLink://next"), scheme));
    EXPECT_EQ(Utf8(scheme), "smartlink");
    EXPECT_FALSE(GetUrlScheme(CString(u"./page.html"), scheme));
    EXPECT_EQ(SmartLinkIndex(CString(u"smartlink://previous")), 3);
    EXPECT_EQ(SmartLinkIndex(CString(u"smartlink://elsewhere")), -1);
}

TEST(LinkKind, TargetChoices)
{
    EXPECT_EQ(TargetChoiceOf(CString()), 0);
    EXPECT_EQ(TargetChoiceOf(CString(u"_SELF")), 0);
    EXPECT_EQ(TargetChoiceOf(CString(u"_Blank")), 1);
    EXPECT_EQ(TargetChoiceOf(CString(u"_top")), 2);
    EXPECT_EQ(Utf8(TargetOfChoice(0)), "_self");
    EXPECT_EQ(Utf8(TargetOfChoice(1)), "_blank");
    // The mapping does not round-trip: "_top" gives choice 2, but choice 2 gives an empty string.
    EXPECT_EQ(Utf8(TargetOfChoice(2)), "");
}

} // namespace
