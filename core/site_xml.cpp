// Reading the host's site-structure text. The rules are few and deliberately
// loose: "<" starts collecting a tag, ">" ends one (even without a "<"
// before it), end tags close whatever element is open, and every tag after
// the root's opens or closes an element below the root. Nothing is decoded.
//
// Nothing here recurses over the tree: a text may nest elements as deep as
// it is long (each stray ">" descends one level), so building, clearing and
// destroying the tree all work level by level in constant stack.
#include "core/site_xml.h"

#include "output/entities.h"

namespace {

constexpr WCHAR kBlank = u' ';
constexpr WCHAR kQuote = u'"';
constexpr int kInitialBufferRoom = 4096;

// A copy of text trimmed of white space at both ends.
CString Trimmed(std::u16string_view text)
{
    CString copy(text);
    copy.Trim();
    return copy;
}

} // namespace

// ---- CSiteNode ----

CSiteNode::~CSiteNode()
{
    DeleteChildren();
}

void CSiteNode::DeleteChildren()
{
    // Each child's own children are moved to the end of this list before the
    // child is deleted, so its destructor finds nothing to delete and the
    // depth of the tree never reaches the stack.
    while (!m_childNodes.IsEmpty()) {
        CSiteNode* child = m_childNodes.RemoveHead();
        m_childNodes.TakeAllFrom(child->m_childNodes);
        delete child;
    }
    m_posChild = nullptr;
}

CString CSiteNode::GetAttribute(const CString& key) const
{
    CString value;
    if (!m_attributes.Lookup(key, value))
        value.Empty();
    return value;
}

// ---- CSiteXml ----

CSiteXml::CSiteXml()
{
    Reset();
}

// The root is a member; its destructor takes the tree apart.
CSiteXml::~CSiteXml() = default;

void CSiteXml::Reset()
{
    m_root.DeleteChildren();
    m_pCurrent = &m_root;
    m_root.m_pParent = nullptr;
    m_root.m_strName.Empty();
    m_root.m_strAttributes.Empty();
    m_root.m_strContent.Empty();
    m_root.m_posChild = nullptr;
}

int CSiteXml::Parse(const WCHAR* text)
{
    Reset();
    m_strSource = text != nullptr ? text : u"";

    CString tag;
    CString content;
    tag.Reserve(kInitialBufferRoom);
    content.Reserve(kInitialBufferRoom);
    bool insideTag = false;
    CString inner;

    const std::u16string_view source = m_strSource.View();
    for (const WCHAR ch : source) {
        if (ch == u'<') {
            tag += ch;
            m_pCurrent->m_strContent = Trimmed(content.View());
            content.Empty();
            insideTag = true;
        } else if (ch == u'>') {
            tag += ch;
            const int kind = ClassifyTag(tag, inner);
            tag.Empty();
            ApplyTag(kind, inner);
            insideTag = false;
        } else if (insideTag) {
            tag += ch;
        } else {
            content += ch;
        }
    }
    return 1;
}

int CSiteXml::ClassifyTag(const CString& tag, CString& inner) const
{
    std::u16string text;
    int kind = kStartTag;
    WCHAR previous = 0;
    if (tag.IsEmpty()) {
        inner.Empty();
        return kSkippedTag;
    }
    for (const WCHAR c : tag.View()) {
        if (previous == u'<') {
            if (c == u'!' || c == u'?') {
                // Declarations, comments and processing instructions.
                inner = CString(std::move(text));
                return kSkippedTag;
            }
            if (c == u'/')
                kind = kEndTag;
            else if (c != u'>' && c != u'<')
                text += c;
        } else if (previous == u'/' && c == u'>') {
            if (!text.empty())
                text.pop_back(); // the slash of "/>"
            kind = kEmptyElementTag;
        } else if (c != u'<' && c != u'>') {
            text += c;
        }
        previous = c;
    }
    inner = CString(std::move(text));
    return kind;
}

void CSiteXml::ApplyTag(int kind, const CString& inner)
{
    if (kind == kSkippedTag)
        return;
    if (kind == kStartTag || kind == kEmptyElementTag) {
        // Only the blank splits: a tab or a line break stays in the name.
        const int blank = inner.Find(kBlank);
        CString name = blank < 0 ? inner : inner.Left(blank);
        CString attributes = blank < 0 ? CString() : Trimmed(inner.View().substr(static_cast<size_t>(blank) + 1));
        if (m_root.m_strName.IsEmpty()) {
            m_root.m_strName = std::move(name);
            m_root.m_strAttributes = std::move(attributes);
            ReadSiteAttributes(m_root.m_strAttributes, m_root.m_attributes);
        } else {
            CSiteNode* node = new CSiteNode;
            node->m_strName = std::move(name);
            node->m_strAttributes = std::move(attributes);
            ReadSiteAttributes(node->m_strAttributes, node->m_attributes);
            node->m_pParent = m_pCurrent;
            m_pCurrent->m_childNodes.AddTail(node);
            m_pCurrent = node;
        }
    }
    // End tags are not matched against names: any one closes the open
    // element, and the root stays open for good.
    if ((kind == kEndTag || kind == kEmptyElementTag) && m_pCurrent->m_pParent != nullptr)
        m_pCurrent = m_pCurrent->m_pParent;
}

CString CSiteXml::EncodeEntities(const CString& text, bool quotes) const
{
    return ::EncodeEntities(text, quotes);
}

void ReadSiteAttributes(const CString& text, CMapStringToString& map)
{
    const std::u16string_view t = text.View();
    size_t p = 0;
    while (p < t.size()) {
        const size_t equals = t.find(u'=', p);
        if (equals == std::u16string_view::npos)
            return;
        const CString key = Trimmed(t.substr(p, equals - p));
        // Whatever stands between "=" and the opening quote is ignored, so
        // an unquoted value is lost and the next quoted one is taken.
        const size_t open = t.find(kQuote, equals + 1);
        if (open == std::u16string_view::npos) {
            map.SetAt(key, CString());
            return;
        }
        const size_t close = t.find(kQuote, open + 1);
        if (close == std::u16string_view::npos) {
            map.SetAt(key, CString(t.substr(open + 1)));
            return;
        }
        map.SetAt(key, CString(t.substr(open + 1, close - open - 1)));
        p = close + 1;
    }
}
