// Reading the host's site-structure text. The rules are few and deliberately
// loose: "<" starts collecting a tag, ">" ends one (even without a "<"
// before it), end tags close whatever element is open, and every tag after
// the root's opens or closes an element below the root. Nothing is decoded.
//
// Nothing here recurses over the tree: a text may nest elements as deep as
// it is long (each stray ">" descends one level), so building, clearing and
// destroying the tree all work level by level in constant stack.
#include "core/site_xml.h"

#include <string>

namespace {

constexpr WCHAR kBlank = u' ';
constexpr WCHAR kQuote = u'"';

// The white space that CString::Trim removes.
bool IsSpace(WCHAR ch)
{
    return ch == u' ' || (ch >= u'\t' && ch <= u'\r');
}

// The part of text without white space at either end.
std::u16string_view Trimmed(std::u16string_view text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsSpace(text[first]))
        ++first;
    while (last > first && IsSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// The index of the first "<" or ">" at or after from, or text.size().
size_t FindAngleBracket(std::u16string_view text, size_t from)
{
    while (from < text.size() && text[from] != u'<' && text[from] != u'>')
        ++from;
    return from;
}

// The rules of ClassifyTag, one character at a time; the inner text goes to
// inner. Every character kept is written in place, so inner needs no more
// room than the tag has.
int Classify(std::u16string_view tag, std::u16string& inner)
{
    inner.resize(tag.size());
    size_t length = 0;
    int kind = tag.empty() ? CSiteXml::kSkippedTag : CSiteXml::kStartTag;
    WCHAR previous = 0;
    for (const WCHAR c : tag) {
        if (previous == u'<') {
            if (c == u'!' || c == u'?') {
                kind = CSiteXml::kSkippedTag; // declarations, comments, processing instructions
                break;
            }
            if (c == u'/')
                kind = CSiteXml::kEndTag;
            else if (c != u'>' && c != u'<')
                inner[length++] = c;
        } else if (previous == u'/' && c == u'>') {
            if (length > 0)
                --length; // the slash of "/>"
            kind = CSiteXml::kEmptyElementTag;
        } else if (c != u'<' && c != u'>') {
            inner[length++] = c;
        }
        previous = c;
    }
    inner.resize(length);
    return kind;
}

// Reads the key="value" pairs of an attribute text into map. Keys are
// trimmed, values taken as written between double quotes.
void ReadAttributes(std::u16string_view text, CMapStringToString& map)
{
    size_t p = 0;
    while (p < text.size()) {
        const size_t equals = text.find(u'=', p);
        if (equals == std::u16string_view::npos)
            return;
        const CString key(Trimmed(text.substr(p, equals - p)));
        // Whatever stands between "=" and the opening quote is ignored, so
        // an unquoted value is lost and the next quoted one is taken.
        const size_t open = text.find(kQuote, equals + 1);
        if (open == std::u16string_view::npos) {
            map.SetAt(key, CString());
            return;
        }
        const size_t close = text.find(kQuote, open + 1);
        if (close == std::u16string_view::npos) {
            map.SetAt(key, CString(text.substr(open + 1)));
            return;
        }
        map.SetAt(key, CString(text.substr(open + 1, close - open - 1)));
        p = close + 1;
    }
}

} // namespace

// ---- CSiteNode ----

void CSiteNode::DeleteChildren()
{
    m_childNodes.DeleteAll();
    m_posChild = nullptr;
}

CString CSiteNode::GetAttribute(const CString& key) const
{
    const CString* value = m_attributes.PLookup(key.View());
    return value != nullptr ? *value : CString();
}

// ---- CSiteXml ----

CSiteXml::CSiteXml()
{
    Reset();
}

CSiteXml::~CSiteXml() = default;

void CSiteXml::Reset()
{
    m_root.DeleteChildren();
    m_pCurrent = &m_root;
    m_root.m_pParent = nullptr;
    m_root.m_strName.Empty();
    m_root.m_strAttributes.Empty();
    m_root.m_strContent.Empty();
}

int CSiteXml::Parse(const WCHAR* text)
{
    // The text is copied first: it may lie in the tree that Reset deletes.
    m_strSource = text;
    Reset();

    // A tag runs from the "<" that opened it (later ones join it) to the
    // next ">", so it is always one piece of the source. The content is the
    // text read since the last "<", less any ">" that stood outside a tag.
    const std::u16string_view source = m_strSource.View();
    constexpr size_t kOutsideTag = std::u16string_view::npos;
    size_t tagStart = kOutsideTag;
    std::u16string content;
    std::u16string inner;
    for (size_t i = 0; i < source.size();) {
        const size_t bracket = FindAngleBracket(source, i);
        if (tagStart == kOutsideTag)
            content.append(source.substr(i, bracket - i));
        if (bracket == source.size())
            break;
        if (source[bracket] == u'<') {
            m_pCurrent->m_strContent = CString(Trimmed(content));
            content.clear();
            if (tagStart == kOutsideTag)
                tagStart = bracket;
        } else {
            // A ">" ends a tag even outside one: a tag of kind 0 without text.
            const size_t start = tagStart == kOutsideTag ? bracket : tagStart;
            const int kind = Classify(source.substr(start, bracket + 1 - start), inner);
            ApplyTag(kind, inner);
            tagStart = kOutsideTag;
        }
        i = bracket + 1;
    }
    return 1;
}

int CSiteXml::ClassifyTag(const CString& tag, CString& inner) const
{
    std::u16string text;
    const int kind = Classify(tag.View(), text);
    inner = CString(text);
    return kind;
}

void CSiteXml::ApplyTag(int kind, std::u16string_view inner)
{
    if (kind == kSkippedTag)
        return;
    if (kind == kStartTag || kind == kEmptyElementTag) {
        // Only the blank splits: a tab or a line break stays in the name.
        const size_t blank = inner.find(kBlank);
        const std::u16string_view name = inner.substr(0, blank);
        const std::u16string_view attributes =
            blank == std::u16string_view::npos ? std::u16string_view() : Trimmed(inner.substr(blank + 1));
        CSiteNode* node = &m_root;
        if (!m_root.m_strName.IsEmpty()) {
            node = new CSiteNode;
            node->m_pParent = m_pCurrent;
            m_pCurrent->m_childNodes.AddTail(node);
            m_pCurrent = node;
        }
        node->m_strName = CString(name);
        node->m_strAttributes = CString(attributes);
        ReadAttributes(attributes, node->m_attributes);
    }
    // End tags are not matched against names: any one closes the open
    // element, and the root stays open for good.
    if ((kind == kEndTag || kind == kEmptyElementTag) && m_pCurrent->m_pParent != nullptr)
        m_pCurrent = m_pCurrent->m_pParent;
}
