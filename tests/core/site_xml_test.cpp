/*
 * Checks the site reader by comparing the trees it builds with trees written out by hand. Describe
 * flattens a parsed tree into one line through WalkSiteTree, Parsed does this for a single text,
 * and ExpectTrees runs tables of such texts, so a reading rule can be pinned down by one table
 * row. The other tests look at what that line does not show: parent links, tag kinds, child
 * cursors, the order of a walk, and what a reader keeps from one text to the next. The last two
 * feed it very deep and very long texts.
 */
#include "core/site_walk.h"
#include "core/site_xml.h"
#include "core/sitora_extension.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Utf8(const CString& text)
{
    return text.ToUtf8();
}

// The tree in one line: name, [key=value,...] in reading order, "content",
// then {children separated by blanks}. An unnamed element shows as nothing.
std::string Describe(CSiteXml& xml)
{
    std::string out;
    WalkSiteTree(
        xml, xml.m_root,
        [&](CSiteNode& node, size_t depth, bool first) {
            // The root, at depth 0, gets no separator. A first child opens its parent's brace and
            // a later one adds a blank, so r with children a and b comes out as "r{a b}".
            if (depth > 0)
                out += first ? "{" : " ";
            out += Utf8(node.m_strName);
            if (!node.m_attributes.IsEmpty()) {
                out += "[";
                CString key;
                CString value;
                bool firstPair = true;
                // GetNextAssoc moves p on and sets it to null after the last pair, so the loop
                // header has no step of its own. The expected strings rely on the map giving pairs
                // back in reading order.
                for (POSITION p = node.m_attributes.GetStartPosition(); p != nullptr;) {
                    node.m_attributes.GetNextAssoc(p, key, value);
                    out += (firstPair ? "" : ",") + Utf8(key) + "=" + Utf8(value);
                    firstPair = false;
                }
                out += "]";
            }
            if (!node.m_strContent.IsEmpty())
                out += "\"" + Utf8(node.m_strContent) + "\"";
        },
        [&](CSiteNode& node, size_t) {
            // A node with children had its brace opened by the first of them, so testing for
            // children here keeps the braces balanced.
            if (!node.m_childNodes.IsEmpty())
                out += "}";
        });
    return out;
}

std::string Parsed(const std::u16string& text)
{
    // A new reader for each text, because the root's attribute map outlives a Parse and would leak
    // keys into the next case.
    CSiteXml xml;
    // The result is 1 for malformed and empty texts too; the tables below hold both.
    EXPECT_EQ(xml.Parse(text.c_str()), 1);
    return Describe(xml);
}

struct ParseCase {
    const char* what;
    std::u16string text;
    std::string tree;
};

void ExpectTrees(const std::vector<ParseCase>& cases)
{
    for (const ParseCase& c : cases)
        EXPECT_EQ(Parsed(c.text), c.tree) << c.what;
}

} // namespace

TEST(SiteXml, ReadsFoldersPagesAndTheRootCloses)
{
    CSiteXml xml;
    xml.Parse(u"<site><folder name=\"Docs\"><page name=\"Intro\" url=\"./intro.html\"/></folder></site>");
    EXPECT_EQ(Describe(xml), "site{folder[name=Docs]{page[name=Intro,url=./intro.html]}}");
    // The self-closed page and the folder's end tag each step up one level. The root has no
    // parent, so its own end tag leaves the current node where it is.
    EXPECT_EQ(xml.m_pCurrent, &xml.m_root);
    CSiteNode* folder = xml.m_root.m_childNodes.GetHead();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->m_pParent, &xml.m_root);
    // The raw attribute text is kept beside the parsed map, quotes included; for the page below,
    // the slash of "/>" is not part of it.
    EXPECT_EQ(folder->m_strAttributes, u"name=\"Docs\"");
    EXPECT_EQ(folder->m_childNodes.GetHead()->m_strAttributes, u"name=\"Intro\" url=\"./intro.html\"");
    EXPECT_EQ(xml.m_strSource.Left(6), u"<site>");
}

TEST(SiteXml, SkipsDeclarationsAndCommentsAndTreatsSelfClosingTags)
{
    // A self-closing root has no parent to return to, so in "<r/><s/><t/>" the later elements
    // become its children. In "<r><></r>" the end tag closes the unnamed element, which prints as
    // nothing between the braces.
    ExpectTrees({
        {"declaration and line break", u"<?xml version=\"1.0\"?>\r\n<site></site>", "site"},
        {"comment", u"<site><!-- the pages --><page/></site>", "site{page}"},
        {"doctype", u"<!DOCTYPE site><site/>", "site"},
        // The first ">" ends a comment; the rest is content and a stray ">".
        {"comment holding >", u"<site><!-- a > b --></site>", "site{\"b --\"}"},
        {"self-closing, with a blank", u"<r><a/><b /><c x=\"1\"/></r>", "r{a b c[x=1]}"},
        {"self-closing root stays open", u"<r/><s/><t/>", "r{s t}"},
        {"empty tag opens an unnamed element", u"<r><></r>", "r{}"},
    });
}

TEST(SiteXml, ReadsAttributesByTheirLooseRules)
{
    // A key runs up to the next "=", and its value is what lies between the next two quotes,
    // wherever they are. In name=Home url="x" the first quote after "name=" is the one before x,
    // so name gets x and url is never seen as a key. The element name ends at the first blank,
    // which is why a tab leaves the whole text as the name.
    ExpectTrees({
        {"blank inside quotes", u"<page name=\"A B\" url=\"x.html\">", "page[name=A B,url=x.html]"},
        {"unquoted value takes the next quoted one", u"<p name=Home url=\"x\">", "p[name=x]"},
        {"single quotes are ordinary", u"<p name='a' b=\"c\">", "p[name=c]"},
        {"no quote after =", u"<p a=x>", "p[a=]"},
        {"no closing quote", u"<p a=\"x y>", "p[a=x y]"},
        {"no =", u"<p flag>", "p"},
        {"keys trimmed", u"<p   a = \"1\"   b=\"2\"  >", "p[a=1,b=2]"},
        {"last value wins", u"<p a=\"1\" a=\"2\">", "p[a=2]"},
        {"empty key", u"<p =\"v\">", "p[=v]"},
        {"tab does not split", u"<p\tn=\"x\">", "p\tn=\"x\""},
        {"nothing decoded", u"<p a=\"x&amp;y\">&lt;b&gt;</p>", "p[a=x&amp;y]\"&lt;b&gt;\""},
        // A tag before the root's that has no name leaves the root unnamed,
        // but its attributes stay in the root's map.
        {"nameless tag before the root", u"< a=\"1\"><r b=\"2\"/>", "r[a=1,b=2]"},
    });
}

TEST(SiteXml, StrayBracketsUnclosedTagsAndUnmatchedEndTags)
{
    // A ">" ends a tag but does not store the collected text; a "<" does. In "<r>a>b</r>" the
    // stray ">" opens an unnamed element, and the "ab" gathered across it is stored there at
    // "</r>". In "<r>a < b</r>" the first "<" stores "a" on r, and the second, with nothing
    // collected since, overwrites it with an empty text.
    ExpectTrees({
        {"stray > descends", u"<r>a>b</r>", "r{\"ab\"}"},
        {"stray > before the root", u">x<r/>", "r\"x\""},
        {"stray < swallows the text up to the next >", u"<r>a < b</r>", "r"},
        {"unclosed tags nest", u"<r><a><b>", "r{a{b}}"},
        {"end tags before the root", u"</x></y><r/>", "r"},
        {"end tags close whatever is open", u"<r><a><b></a>x</r>", "r{a\"x\"{b}}"},
        {"unbalanced end tags stop at the root", u"<r><a/></a></a></a><b/>", "r{a b}"},
        {"later top-level elements go under the root", u"<r></r><s></s>", "r{s}"},
        {"empty text", u"", ""},
        {"text without tags", u"just words", ""},
    });
}

TEST(SiteXml, ContentIsTrimmedAndTheLastRunWins)
{
    // Each "<" replaces the current element's content with the text since the last one, even when
    // that is empty. So "before" is lost in "<r>before<p/></r>", while "tail" has no "<" after it
    // and is dropped.
    ExpectTrees({
        {"trimmed", u"<r>\n  Hello world \t\r\n</r>", "r\"Hello world\""},
        {"inside a page", u"<r><page>Hello</page></r>", "r{page\"Hello\"}"},
        {"after a child overwrites", u"<r>before<p/>after</r>", "r\"after\"{p}"},
        {"after a child, nothing left", u"<r>before<p/></r>", "r{p}"},
        {"after the last < is never stored", u"<r/>tail", "r"},
    });
}

TEST(SiteXml, ClassifiesTags)
{
    struct Case {
        std::u16string tag;
        int kind;
        std::u16string inner;
    };
    // Where a tag is skipped midway, inner keeps what was copied up to that point: "<a<!b>" leaves
    // "a". A slash counts as self-closing just when ">" follows directly, so "<a/ b>" is a start
    // tag with the slash in its text.
    const Case cases[] = {
        {u"", CSiteXml::kSkippedTag, u""},
        {u"<page>", CSiteXml::kStartTag, u"page"},
        {u"</folder>", CSiteXml::kEndTag, u"folder"},
        {u"<page name=\"A\"/>", CSiteXml::kEmptyElementTag, u"page name=\"A\""},
        {u"<br/>", CSiteXml::kEmptyElementTag, u"br"},
        {u"<?xml version=\"1.0\"?>", CSiteXml::kSkippedTag, u""},
        {u"<!-- c -->", CSiteXml::kSkippedTag, u""},
        {u">", CSiteXml::kStartTag, u""},
        {u"<<a>", CSiteXml::kStartTag, u"a"},
        {u"< !x>", CSiteXml::kStartTag, u" !x"},
        {u"<a<!b>", CSiteXml::kSkippedTag, u"a"},
        {u"<a/ b>", CSiteXml::kStartTag, u"a/ b"},
        // "/>" always drops the character before ">", even when the slash
        // was the end-tag mark and was never copied.
        {u"</>", CSiteXml::kEmptyElementTag, u""},
        {u"</ab/>", CSiteXml::kEmptyElementTag, u"ab"},
    };
    const CSiteXml xml;
    for (const Case& c : cases) {
        // Starts filled, so that a ClassifyTag that failed to clear inner would show, even for the
        // empty tag.
        CString inner(u"left over");
        EXPECT_EQ(xml.ClassifyTag(CString(c.tag), inner), c.kind) << Utf8(CString(c.tag));
        EXPECT_EQ(inner, CString(c.inner)) << Utf8(CString(c.tag));
    }
}

TEST(SiteXml, NestedChildWalksUseEachNodesOwnCursor)
{
    CSiteXml xml;
    xml.Parse(u"<r><a><a1/><a2/></a><b><b1/></b><c/></r>");
    std::string order;
    // The inner loop runs in the middle of the outer one. Were the position shared by the reader
    // rather than held per parent, walking a's children would make the outer loop lose its place.
    for (CSiteNode* child = xml.GetFirstChild(&xml.m_root); child != nullptr;
         child = xml.GetNextChild(&xml.m_root)) {
        order += Utf8(child->m_strName) + " ";
        for (CSiteNode* grand = xml.GetFirstChild(child); grand != nullptr; grand = xml.GetNextChild(child))
            order += Utf8(grand->m_strName) + " ";
    }
    EXPECT_EQ(order, "a a1 a2 b b1 c ");

    CSiteNode* leaf = xml.m_root.m_childNodes.GetHead()->m_childNodes.GetHead();
    EXPECT_EQ(xml.GetFirstChild(leaf), nullptr);
    EXPECT_EQ(xml.GetNextChild(leaf), nullptr);
    // The outer loop has already run off the end; asking again must still give null and not start
    // over.
    EXPECT_EQ(xml.GetNextChild(&xml.m_root), nullptr); // past the end
    EXPECT_EQ(xml.GetFirstChild(nullptr), nullptr);
    // Starting again rewinds.
    EXPECT_EQ(xml.GetFirstChild(&xml.m_root)->m_strName, u"a");
    EXPECT_EQ(xml.GetNextChild(&xml.m_root)->m_strName, u"b");
}

TEST(SiteXml, AWalkPassesNodesByOrStopsWhereItsVisitorSays)
{
    CSiteXml xml;
    xml.Parse(u"<r><a><a1/><a2/></a><b><b1/></b><c><c1/></c></r>");
    struct Case {
        const char* passed;  // the element whose children are passed by
        const char* stopped; // the element that ends the walk
        const char* walk;
    };
    // A passed node gets its "+" but no "-", since the leaving visitor is not called for it. Stop
    // ends the walk at once, so the open ancestors get no "-" either: stopping at b1 leaves b and
    // r without one.
    const Case cases[] = {
        {"", "", "+r +a +a1 -a1 +a2 -a2 -a +b +b1 -b1 -b +c +c1 -c1 -c -r"},
        {"a", "", "+r +a +b +b1 -b1 -b +c +c1 -c1 -c -r"},
        {"r", "", "+r"},
        {"", "b1", "+r +a +a1 -a1 +a2 -a2 -a +b +b1"},
        {"b", "c1", "+r +a +a1 -a1 +a2 -a2 -a +b +c +c1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        std::string walk;
        WalkSiteTree(
            xml, xml.m_root,
            [&](CSiteNode& node, size_t, bool) {
                const std::string name = Utf8(node.m_strName);
                walk += (walk.empty() ? "+" : " +") + name;
                // An empty stopped or passed matches nothing, because each element of this text
                // has a name.
                if (name == c.stopped)
                    return SiteStep::Stop;
                return name == c.passed ? SiteStep::Past : SiteStep::Into;
            },
            [&](CSiteNode& node, size_t) { walk += " -" + Utf8(node.m_strName); });
        EXPECT_EQ(walk, c.walk);
    }
}

TEST(SiteXml, GetAttributeMatchesKeysExactly)
{
    CSiteXml xml;
    xml.Parse(u"<r><page name=\"Home\" url=\"\"/></r>");
    const CSiteNode* page = xml.m_root.m_childNodes.GetHead();
    EXPECT_EQ(page->GetAttribute(u"name"), u"Home");
    EXPECT_EQ(page->GetAttribute(u"Name"), u"");
    // An empty value and a missing key both read as an empty string, so GetAttribute alone cannot
    // tell them apart.
    EXPECT_EQ(page->GetAttribute(u"url"), u"");
    EXPECT_EQ(page->GetAttribute(u"missing"), u"");
}

TEST(SiteXml, ParsingAgainReplacesTheTree)
{
    CSitoraExtension object;
    EXPECT_TRUE(object.m_siteStructure.m_root.m_strName.IsEmpty());
    object.SetSiteStructure(u"<old a=\"1\"><p>one</p><q/>root text</old>");
    EXPECT_EQ(Describe(object.m_siteStructure), "old[a=1]\"root text\"{p\"one\" q}");

    object.SetSiteStructure(u"<new/>");
    // A reference to the object's own reader, so the checks below see each later SetSiteStructure.
    CSiteXml& xml = object.m_siteStructure;
    EXPECT_EQ(xml.m_root.m_strName, u"new");
    EXPECT_TRUE(xml.m_root.m_childNodes.IsEmpty());
    EXPECT_TRUE(xml.m_root.m_strContent.IsEmpty());
    EXPECT_TRUE(xml.m_root.m_strAttributes.IsEmpty());
    EXPECT_EQ(xml.m_strSource, u"<new/>");
    EXPECT_EQ(xml.m_pCurrent, &xml.m_root);
    // Reset clears the root's texts and children; its attribute map is not
    // among them, so keys of the earlier root remain.
    EXPECT_EQ(xml.m_root.GetAttribute(u"a"), u"1");

    xml.Reset();
    EXPECT_EQ(Describe(xml), "[a=1]");
    // Null is taken as an empty text.
    object.SetSiteStructure(nullptr);
    EXPECT_TRUE(xml.m_strSource.IsEmpty());

    // A text that lies in the tree it replaces is read before the tree goes.
    object.SetSiteStructure(u"<site><page url=\"a long address, x.html\"/></site>");
    // Must stay a reference: a copy would not lie in the tree being replaced, and the test would
    // prove nothing. After the next call it belongs to the old tree, so it is not read again.
    const CString& attributes = xml.m_root.m_childNodes.GetHead()->m_strAttributes;
    object.SetSiteStructure(attributes.GetString());
    EXPECT_EQ(xml.m_strSource, u"url=\"a long address, x.html\"");
    EXPECT_TRUE(xml.m_root.m_childNodes.IsEmpty());
}

// A parse, walk or cleanup that used a stack frame per level would be likely to overflow the stack
// here.
TEST(SiteXml, AMillionLevelsParseWalkAndGo)
{
    constexpr size_t kLevels = 1000000;
    struct Case {
        const char* what;
        std::u16string level; // one start tag, or one stray ">"
        std::u16string name;
    };
    const Case cases[] = {
        {"start tags without end tags", u"<a>", u"a"},
        {"stray >", u">", u""},
    };
    for (const Case& c : cases) {
        std::u16string text = u"<root>";
        text.reserve(text.size() + kLevels * c.level.size() + 16);
        for (size_t i = 0; i < kLevels; ++i)
            text += c.level;
        text += u"bottom";
        {
            CSiteXml xml;
            xml.Parse(text.c_str());
            size_t depth = 0;
            CSiteNode* node = &xml.m_root;
            // Goes down by first children in a loop, so node ends on the deepest element. With no
            // end tags in the text, that is also where the reader's current node must be.
            for (CSiteNode* child = xml.GetFirstChild(node); child != nullptr; child = xml.GetFirstChild(node)) {
                // ASSERT rather than EXPECT, to leave at the first broken level instead of
                // reporting up to a million.
                ASSERT_EQ(child->m_pParent, node) << c.what;
                ASSERT_EQ(child->m_strName, CString(c.name)) << c.what;
                node = child;
                ++depth;
            }
            EXPECT_EQ(depth, kLevels) << c.what;
            EXPECT_EQ(xml.m_pCurrent, node) << c.what;

            size_t visited = 0;
            size_t deepest = 0;
            WalkSiteTree(
                xml, xml.m_root,
                [&](CSiteNode&, size_t d, bool) {
                    ++visited;
                    deepest = d > deepest ? d : deepest;
                },
                [](CSiteNode&, size_t) {});
            // One more than the levels, for the root, which is visited at depth 0.
            EXPECT_EQ(visited, kLevels + 1) << c.what;
            EXPECT_EQ(deepest, kLevels) << c.what;

            // Parsing again clears the deep tree first.
            xml.Parse(text.c_str());
        } // destroyed here
    }
}

TEST(SiteXml, LargeTextsReadInOnePass)
{
    // Ten megabytes in the shapes that would be slow if a buffer were
    // copied per character: one long content run, one long attribute text,
    // one long unclosed tag, and many small sibling elements.
    constexpr size_t kRun = 2500000;
    std::u16string text = u"<site title=\"";
    // Three runs of 2,500,000 plus 50,000 elements of 24 characters make about 8.7 million, so the
    // 11 million reserved here are enough to build the text without regrowing.
    text.reserve(4 * kRun + 1000000);
    text.append(kRun, u't');
    text += u"\"><body>";
    text.append(kRun, u'c');
    text += u"</body>";
    for (size_t i = 0; i < 50000; ++i)
        text += u"<page name=\"p\" url=\"u\"/>";
    // This tag never gets its ">", so it adds no element.
    text += u"<";
    text.append(kRun, u'x');

    CSiteXml xml;
    xml.Parse(text.c_str());
    EXPECT_EQ(xml.m_root.GetAttribute(u"title").GetLength(), static_cast<int>(kRun));
    // The body element plus the 50,000 pages.
    EXPECT_EQ(xml.m_root.m_childNodes.GetCount(), 50001);
    EXPECT_EQ(xml.m_root.m_childNodes.GetHead()->m_strContent.GetLength(), static_cast<int>(kRun));
}
