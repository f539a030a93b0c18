// The site reader against the reading rules applied one character at a time,
// as they are written: a tag buffer, a content buffer and an inside-tag
// flag. The reader takes whole runs of text at once and classifies each tag
// where it lies in the source; on any text both must build the same tree.
#include "core/site_xml.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct RuleNode {
    std::u16string name;
    std::u16string attributeText;
    std::vector<std::pair<std::u16string, std::u16string>> attributes;
    std::u16string content;
    std::vector<std::unique_ptr<RuleNode>> children;
    RuleNode* parent = nullptr;
};

bool IsSpace(char16_t ch)
{
    return ch == u' ' || (ch >= u'\t' && ch <= u'\r');
}

std::u16string Trim(std::u16string text)
{
    while (!text.empty() && IsSpace(text.back()))
        text.pop_back();
    size_t first = 0;
    while (first < text.size() && IsSpace(text[first]))
        ++first;
    return text.substr(first);
}

void Store(RuleNode& node, const std::u16string& key, const std::u16string& value)
{
    for (auto& pair : node.attributes)
        if (pair.first == key) {
            pair.second = value;
            return;
        }
    node.attributes.emplace_back(key, value);
}

void ReadAttributes(const std::u16string& t, RuleNode& node)
{
    size_t p = 0;
    while (p < t.size()) {
        const size_t equals = t.find(u'=', p);
        if (equals == std::u16string::npos)
            return;
        const std::u16string key = Trim(t.substr(p, equals - p));
        const size_t open = t.find(u'"', equals + 1);
        if (open == std::u16string::npos) {
            Store(node, key, u"");
            return;
        }
        const size_t close = t.find(u'"', open + 1);
        if (close == std::u16string::npos) {
            Store(node, key, t.substr(open + 1));
            return;
        }
        Store(node, key, t.substr(open + 1, close - open - 1));
        p = close + 1;
    }
}

int Classify(const std::u16string& tag, std::u16string& inner)
{
    inner.clear();
    if (tag.empty())
        return -1;
    int kind = 0;
    char16_t previous = 0;
    for (const char16_t c : tag) {
        if (previous == u'<') {
            if (c == u'!' || c == u'?')
                return -1;
            if (c == u'/')
                kind = 1;
            else if (c != u'>' && c != u'<')
                inner += c;
        } else if (previous == u'/' && c == u'>') {
            if (!inner.empty())
                inner.pop_back();
            kind = 2;
        } else if (c != u'<' && c != u'>') {
            inner += c;
        }
        previous = c;
    }
    return kind;
}

void Apply(RuleNode& root, RuleNode*& current, int kind, const std::u16string& inner)
{
    if (kind == -1)
        return;
    if (kind == 0 || kind == 2) {
        const size_t blank = inner.find(u' ');
        const std::u16string name = blank == std::u16string::npos ? inner : inner.substr(0, blank);
        const std::u16string attributes = blank == std::u16string::npos ? u"" : Trim(inner.substr(blank + 1));
        RuleNode* node = &root;
        if (!root.name.empty()) {
            current->children.push_back(std::make_unique<RuleNode>());
            node = current->children.back().get();
            node->parent = current;
            current = node;
        }
        node->name = name;
        node->attributeText = attributes;
        ReadAttributes(attributes, *node);
    }
    if ((kind == 1 || kind == 2) && current->parent != nullptr)
        current = current->parent;
}

std::unique_ptr<RuleNode> ParseByTheRules(const std::u16string& text)
{
    auto root = std::make_unique<RuleNode>();
    RuleNode* current = root.get();
    std::u16string tag;
    std::u16string content;
    bool inside = false;
    for (const char16_t ch : text) {
        if (ch == u'<') {
            tag += ch;
            current->content = Trim(content);
            content.clear();
            inside = true;
        } else if (ch == u'>') {
            tag += ch;
            std::u16string inner;
            const int kind = Classify(tag, inner);
            tag.clear();
            Apply(*root, current, kind, inner);
            inside = false;
        } else if (inside) {
            tag += ch;
        } else {
            content += ch;
        }
    }
    return root;
}

std::string Utf8(const std::u16string& text)
{
    return CString(text).ToUtf8();
}

std::string Describe(const RuleNode& node)
{
    std::string out = Utf8(node.name) + "|" + Utf8(node.attributeText) + "|[";
    for (const auto& [key, value] : node.attributes)
        out += Utf8(key) + "=" + Utf8(value) + ";";
    out += "]|" + Utf8(node.content) + "{";
    for (const auto& child : node.children)
        out += Describe(*child);
    return out + "}";
}

std::string Describe(CSiteXml& xml, CSiteNode& node)
{
    std::string out = node.m_strName.ToUtf8() + "|" + node.m_strAttributes.ToUtf8() + "|[";
    CString key;
    CString value;
    for (POSITION p = node.m_attributes.GetStartPosition(); p != nullptr;) {
        node.m_attributes.GetNextAssoc(p, key, value);
        out += key.ToUtf8() + "=" + value.ToUtf8() + ";";
    }
    out += "]|" + node.m_strContent.ToUtf8() + "{";
    std::vector<CSiteNode*> children;
    for (CSiteNode* child = xml.GetFirstChild(&node); child != nullptr; child = xml.GetNextChild(&node))
        children.push_back(child);
    for (CSiteNode* child : children)
        out += Describe(xml, *child);
    return out + "}";
}

void ExpectSameTree(CSiteXml& xml, const std::u16string& text)
{
    xml.Parse(text.c_str());
    ASSERT_EQ(Describe(xml, xml.m_root), Describe(*ParseByTheRules(text))) << Utf8(text);
}

// Texts made of runs of letters of any length (so that the eight-unit
// steps of the scans meet the brackets at every offset) and the characters
// the rules treat apart.
std::u16string RandomText(std::mt19937& random)
{
    static const char16_t kSpecial[] = u"<<<>>>//!?\"\"== \t\n\u00e9\u4e2d";
    std::uniform_int_distribution<int> pieces(1, 40);
    std::uniform_int_distribution<int> choice(0, 2);
    std::uniform_int_distribution<int> runLength(0, 20);
    std::uniform_int_distribution<size_t> special(0, std::size(kSpecial) - 2);
    std::u16string text;
    for (int n = pieces(random); n > 0; --n) {
        if (choice(random) == 0)
            text.append(static_cast<size_t>(runLength(random)), u'a' + static_cast<char16_t>(n % 26));
        else
            text += kSpecial[special(random)];
    }
    return text;
}

} // namespace

TEST(SiteReaderRules, TextsOfEveryKindBuildTheTreeOfTheRules)
{
    const std::u16string cases[] = {
        u"",
        u"<site><folder name=\"Docs\"><page name=\"Intro\" url=\"./intro.html\"/></folder></site>",
        u"<?xml version=\"1.0\"?>\r\n<site a=\"1\">x<!-- note -->y</site>",
        u"text > more <a>in<<b>after</>",
        u"<a/><b / ><c d=e f=\"g\" h=\"unclosed>tail",
        u"</></x/><//><  spaced   name  =  \"v\"  >",
        u"<a>first<b/>second</a>third<c>",
        u"<page name=\"A B\" url=\"x.html\" name=\"again\">",
        u"a long run of text before any bracket at all, and then <tag key=\"a long value\">",
        u"<unclosed tag",
        u">>><<<",
    };
    // A reader each: Reset leaves the root's attribute map as it is, and
    // the rules above start from nothing.
    for (const std::u16string& text : cases) {
        CSiteXml xml;
        ExpectSameTree(xml, text);
    }
    std::mt19937 random(20261222);
    for (int i = 0; i < 3000; ++i) {
        CSiteXml xml;
        ExpectSameTree(xml, RandomText(random));
    }
}

TEST(SiteReaderRules, TreesOfEverySizeReplaceEachOther)
{
    // The reader keeps its elements' storage for the next tree: a large tree,
    // a small one and the large one again must each come out whole.
    std::u16string large = u"<site>";
    for (int f = 0; f < 300; ++f)
        large += u"<folder name=\"F\"><page name=\"P\" url=\"p.html\"><bookmark name=\"b\"/></page></folder>";
    large += u"</site>";
    const std::u16string small = u"<site><page name=\"only\"/></site>";

    CSiteXml xml;
    ExpectSameTree(xml, large);
    ExpectSameTree(xml, small);
    ExpectSameTree(xml, large);
    EXPECT_EQ(xml.m_root.m_childNodes.GetCount(), 300);
}

TEST(SiteReaderRules, ANodeMadeElsewhereGoesWithTheTree)
{
    // A node from the heap, hung into a parsed tree, is deleted with it.
    CSiteXml xml;
    xml.Parse(u"<site><folder name=\"a\"/></site>");
    auto* extra = new CSiteNode;
    extra->m_strName = u"extra";
    extra->m_pParent = xml.m_root.m_childNodes.GetHead();
    xml.m_root.m_childNodes.GetHead()->m_childNodes.AddTail(extra);
    xml.Parse(u"<site/>");
    EXPECT_TRUE(xml.m_root.m_childNodes.IsEmpty());
}

TEST(SiteReaderRules, OneReaderRereadsTextsOfEveryKind)
{
    // Each tree is built from the elements of the one before: none of their
    // names, attributes, contents or children may show through. The root's
    // attribute map is the one thing a new text does not clear, so the test
    // clears it.
    CSiteXml xml;
    std::mt19937 random(20261223);
    for (int i = 0; i < 3000; ++i) {
        xml.m_root.m_attributes.RemoveAll();
        ExpectSameTree(xml, RandomText(random));
    }
}

TEST(SiteReaderRules, ElementsDeletedOutsideTheReaderAreNotReused)
{
    std::u16string text = u"<site>";
    for (int f = 0; f < 20; ++f)
        text += u"<folder name=\"F\"><page name=\"P\" url=\"p.html\"><bookmark name=\"b\"/></page></folder>";
    text += u"</site>";

    CSiteXml xml;
    xml.Parse(text.c_str());
    xml.m_root.m_childNodes.GetHead()->DeleteChildren();
    ExpectSameTree(xml, text);

    delete xml.m_root.m_childNodes.RemoveHead();
    ExpectSameTree(xml, text);

    xml.m_root.DeleteChildren();
    ExpectSameTree(xml, text);
    EXPECT_EQ(xml.m_root.m_childNodes.GetCount(), 20);
}
