/*
 * Compares the script and header markup that CSitoraExtension generates with fixture files. Each
 * test sets m_nEvent or m_nAnimation on a new object before asking for the text. m_nEvent chooses
 * between the hover and the click script, while m_nAnimation affects only the header.
 */
#include "core/sitora_extension.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Reads a whole fixture byte for byte (line ends included) as UTF-8 text.
CString ReadTextFixture(const std::string& name)
{
    const std::string path = std::string(HALYARD_FIXTURES) + "/output/fixtures/" + name;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened is reported here with its path; reading then goes on and gives
    // an empty text.
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return CString::FromUtf8(bytes);
}

int CountLines(const CString& text)
{
    int lines = 0;
    // Moves past both characters of each line end, so "a\r\nb\r\n" counts 2; a last line without a
    // line end is not counted.
    for (int pos = text.Find(u"\r\n"); pos >= 0; pos = text.Find(u"\r\n", pos + 2))
        ++lines;
    return lines;
}

TEST(MenuScript, HoverModeOpensOnEnterAndClosesOnLeave)
{
    CSitoraExtension object;
    object.m_nEvent = 0;
    const CString script = object.GetDocumentReadyScript();
    EXPECT_EQ(script.ToUtf8(), ReadTextFixture("menu_script_hover.js").ToUtf8());
    EXPECT_EQ(CountLines(script), 62);
}

TEST(MenuScript, AnyOtherEventOpensOnClickWithoutLeaveHandler)
{
    const CString expected = ReadTextFixture("menu_script_click.js");
    // Hover needs exactly 0: a negative value gives the click script just as 1 and 2 do.
    for (int event : {1, 2, -1}) {
        SCOPED_TRACE(event);
        CSitoraExtension object;
        object.m_nEvent = event;
        const CString script = object.GetDocumentReadyScript();
        EXPECT_EQ(script.ToUtf8(), expected.ToUtf8());
        EXPECT_EQ(CountLines(script), 56);
    }
}

TEST(MenuScript, ScriptDoesNotDependOnAnimation)
{
    CSitoraExtension none;
    none.m_nAnimation = 0;
    CSitoraExtension slide;
    slide.m_nAnimation = 1;
    EXPECT_EQ(none.GetDocumentReadyScript(), slide.GetDocumentReadyScript());
}

TEST(MenuHeaderHtml, LoadsOnlyCollapseWithoutSlideAnimation)
{
    const CString expected = ReadTextFixture("header_html_no_animation.txt");
    for (int animation : {0, 2, -1}) {
        SCOPED_TRACE(animation);
        CSitoraExtension object;
        object.m_nAnimation = animation;
        EXPECT_EQ(object.GetHeaderHtml().ToUtf8(), expected.ToUtf8());
    }
}

TEST(MenuHeaderHtml, SlideAnimationLoadsTransitionFirst)
{
    CSitoraExtension object;
    object.m_nAnimation = 1;
    EXPECT_EQ(object.GetHeaderHtml().ToUtf8(), ReadTextFixture("header_html_slide.txt").ToUtf8());
}

TEST(MenuHeaderHtml, SourcesLieInThePublishSubfolderForScripts)
{
    CSitoraExtension object;
    object.m_nAnimation = 1;
    object.m_publishFolders.Add(u"css|styles");
    // The entry for scripts comes second and in upper case, so the test covers both passing over
    // another extension and ignoring case.
    object.m_publishFolders.Add(u"JS|JS");
    EXPECT_EQ(object.GetHeaderHtml().ToUtf8(),
              ReadTextFixture("header_html_slide_js_folder.txt").ToUtf8());
}

} // namespace
