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

#include <atomic>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr WCHAR kBlank = u' ';
constexpr WCHAR kQuote = u'"';
constexpr int kInitialBufferRoom = 4096;

// The two scans below look at eight code units at a time where the
// processor has SSE2 (every x86-64 one does), and at one otherwise.

// The index of the first "<" or ">" at or after from, or text.size().
size_t FindAngleBracket(std::u16string_view text, size_t from)
{
    const WCHAR* data = text.data();
    const size_t size = text.size();
#if defined(__SSE2__)
    const __m128i less = _mm_set1_epi16(u'<');
    const __m128i greater = _mm_set1_epi16(u'>');
    for (; from + 8 <= size; from += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(units, less), _mm_cmpeq_epi16(units, greater)));
        if (hits != 0)
            return from + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(hits))) / 2;
    }
#endif
    while (from < size && data[from] != u'<' && data[from] != u'>')
        ++from;
    return from;
}

// The index of the first ch at or after from, or npos.
size_t FindUnit(std::u16string_view text, WCHAR ch, size_t from)
{
    const WCHAR* data = text.data();
    const size_t size = text.size();
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(ch));
    for (; from + 8 <= size; from += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        const int hits = _mm_movemask_epi8(_mm_cmpeq_epi16(units, wanted));
        if (hits != 0)
            return from + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(hits))) / 2;
    }
#endif
    while (from < size && data[from] != ch)
        ++from;
    return from < size ? from : std::u16string_view::npos;
}

// The white space that CString::Trim removes.
bool IsSpace(WCHAR ch)
{
    return ch == u' ' || (ch >= u'\t' && ch <= u'\r');
}

// The part of text without white space at either end.
std::u16string_view TrimmedView(std::u16string_view text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsSpace(text[first]))
        ++first;
    while (last > first && IsSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// The rules of ClassifyTag, one character at a time; the inner text goes to
// text.
int ClassifyEachCharacter(std::u16string_view tag, std::u16string& text)
{
    text.clear();
    int kind = CSiteXml::kStartTag;
    WCHAR previous = 0;
    for (const WCHAR c : tag) {
        if (previous == u'<') {
            if (c == u'!' || c == u'?')
                return CSiteXml::kSkippedTag; // declarations, comments, processing instructions
            if (c == u'/')
                kind = CSiteXml::kEndTag;
            else if (c != u'>' && c != u'<')
                text += c;
        } else if (previous == u'/' && c == u'>') {
            if (!text.empty())
                text.pop_back(); // the slash of "/>"
            kind = CSiteXml::kEmptyElementTag;
        } else if (c != u'<' && c != u'>') {
            text += c;
        }
        previous = c;
    }
    return kind;
}

// The same rules for a tag whose only angle brackets are its first and its
// last character, the tag of nearly every text: then only the ends of what
// lies between them decide, and inner is a part of that.
int ClassifyPlainTag(std::u16string_view tag, std::u16string_view& inner)
{
    const std::u16string_view body = tag.substr(1, tag.size() - 2);
    inner = {};
    if (body.empty())
        return CSiteXml::kStartTag;
    if (body.front() == u'!' || body.front() == u'?')
        return CSiteXml::kSkippedTag;
    const bool end = body.front() == u'/';
    const std::u16string_view text = end ? body.substr(1) : body;
    if (body.back() == u'/') {
        // "/>" closes an empty element; the slash is not part of the text.
        // In "</>" the only slash is the one after "<".
        inner = text.empty() ? text : text.substr(0, text.size() - 1);
        return CSiteXml::kEmptyElementTag;
    }
    inner = text;
    return end ? CSiteXml::kEndTag : CSiteXml::kStartTag;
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

namespace {

// The room before each node that holds its pool.
constexpr std::size_t kPoolHeader = alignof(std::max_align_t);

// Elements made with plain new rather than by a reader, alive anywhere.
std::atomic<std::size_t> g_heapNodes{0};

void* WithPool(void* block, CSiteNodePool* pool)
{
    *static_cast<CSiteNodePool**>(block) = pool;
    return static_cast<std::byte*>(block) + kPoolHeader;
}

} // namespace

void* CSiteNode::operator new(std::size_t size)
{
    void* node = WithPool(::operator new(kPoolHeader + size), nullptr);
    g_heapNodes.fetch_add(1, std::memory_order_relaxed);
    return node;
}

void* CSiteNode::operator new(std::size_t, CSiteNodePool& pool)
{
    return WithPool(pool.Allocate(), &pool);
}

void CSiteNode::operator delete(void* node)
{
    if (node == nullptr)
        return;
    void* block = static_cast<std::byte*>(node) - kPoolHeader;
    if (CSiteNodePool* pool = *static_cast<CSiteNodePool**>(block)) {
        pool->Release(block);
    } else {
        g_heapNodes.fetch_sub(1, std::memory_order_relaxed);
        ::operator delete(block);
    }
}

void CSiteNode::operator delete(void* node, CSiteNodePool&)
{
    operator delete(node);
}

CString CSiteNode::GetAttribute(const CString& key) const
{
    CString value;
    if (!m_attributes.Lookup(key, value))
        value.Empty();
    return value;
}

// ---- CSiteXml ----

CSiteXml::CSiteXml() : m_nodePool(kPoolHeader + sizeof(CSiteNode))
{
    m_content.reserve(kInitialBufferRoom);
    Reset();
}

// The nodes below the root go back to the pool before the pool goes.
CSiteXml::~CSiteXml()
{
    DeleteSpareNodes();
    m_root.DeleteChildren();
}

void CSiteXml::Reset()
{
    DeleteSpareNodes();
    m_root.DeleteChildren();
    m_nodes.clear();
    m_nNextSpare = 0;
    ClearRoot();
}

void CSiteXml::ClearRoot()
{
    m_pCurrent = &m_root;
    m_root.m_pParent = nullptr;
    m_root.m_strName.Empty();
    m_root.m_strAttributes.Empty();
    m_root.m_strContent.Empty();
    m_root.m_posChild = nullptr;
}

// The text is read span by span rather than character by character: a tag
// is the span from a "<" to the next ">", and text content the spans
// between tags, so that nothing is copied one character at a time.
int CSiteXml::Parse(const WCHAR* text)
{
    SpareTree();
    ClearRoot();
    m_strSource = text != nullptr ? text : u"";

    // Text content since the last "<". A ">" outside any tag ends a tag of
    // its own and is left out of the content, which then goes on.
    std::u16string& content = m_content;
    content.clear();
    std::u16string& scratch = m_scratch;
    const std::u16string_view source = m_strSource.View();
    const size_t length = source.size();
    size_t i = 0;
    while (i < length) {
        const size_t next = FindAngleBracket(source, i);
        content.append(source.data() + i, next - i);
        if (next == length)
            break;
        if (source[next] == u'>') {
            // A ">" outside a tag: a tag of kind 0 without text.
            ApplyTag(kStartTag, {});
            i = next + 1;
            continue;
        }

        m_pCurrent->m_strContent.SetString(TrimmedView(content));
        content.clear();
        // Inside the tag every further "<" sets the content again, to the
        // empty text read since the one before; the tag ends at ">".
        const size_t open = next;
        bool plain = true;
        size_t close = FindAngleBracket(source, open + 1);
        for (; close < length && source[close] == u'<'; close = FindAngleBracket(source, close + 1)) {
            plain = false;
            m_pCurrent->m_strContent.Empty();
        }
        if (close == length)
            break; // a tag that the text does not close is never classified
        const std::u16string_view tag = source.substr(open, close + 1 - open);
        std::u16string_view inner;
        int kind;
        if (plain) {
            kind = ClassifyPlainTag(tag, inner);
        } else {
            kind = ClassifyEachCharacter(tag, scratch);
            inner = scratch;
        }
        ApplyTag(kind, inner);
        i = close + 1;
    }
    DeleteSpareNodes();
    return 1;
}

void CSiteXml::SpareTree()
{
    DeleteSpareNodes();
    m_nNextSpare = 0;
    // The list is the tree's as long as no element of it has been deleted
    // by other means (DeleteChildren on one of them, say), which the pool's
    // count of live elements shows, and no element made with plain new has
    // been hung into it, which only a walk would find.
    if (m_nodes.size() == m_nodePool.GetLiveCount() && g_heapNodes.load(std::memory_order_relaxed) == 0) {
        m_root.m_childNodes.ForgetAll();
        return;
    }
    // Otherwise it is gathered again, depth first, with a stack of the next
    // siblings still to visit rather than recursion: a text may nest as deep
    // as it is long.
    m_nodes.clear();
    std::vector<CSiteNode*> resume;
    try {
        CSiteNode* node = m_root.m_childNodes.GetHead();
        while (node != nullptr || !resume.empty()) {
            if (node == nullptr) {
                node = resume.back();
                resume.pop_back();
                continue;
            }
            m_nodes.push_back(node);
            CSiteNode* child = node->m_childNodes.GetHead();
            if (child == nullptr) {
                node = node->m_pNextSibling;
                continue;
            }
            if (node->m_pNextSibling != nullptr)
                resume.push_back(node->m_pNextSibling);
            node = child;
        }
    } catch (...) {
        // Out of memory: the tree is still whole; take it apart for good.
        m_nodes.clear();
        m_root.DeleteChildren();
    }
    m_root.m_childNodes.ForgetAll();
}

CSiteNode* CSiteXml::NewNode()
{
    if (m_nNextSpare == m_nodes.size()) {
        m_nodes.push_back(nullptr);
        try {
            m_nodes.back() = new (m_nodePool) CSiteNode;
        } catch (...) {
            m_nodes.pop_back();
            throw;
        }
        return m_nodes[m_nNextSpare++];
    }
    // A spare still holds the children it had in the old tree, all of
    // which are spares too.
    CSiteNode* node = m_nodes[m_nNextSpare++];
    node->m_childNodes.ForgetAll();
    node->m_posChild = nullptr;
    node->m_pNextSibling = nullptr;
    node->m_strContent.Empty();
    node->m_attributes.RemoveAll(true);
    return node;
}

void CSiteXml::DeleteSpareNodes()
{
    for (std::size_t i = m_nNextSpare; i < m_nodes.size(); ++i) {
        m_nodes[i]->m_childNodes.ForgetAll();
        delete m_nodes[i];
    }
    m_nodes.resize(m_nNextSpare);
}

int CSiteXml::ClassifyTag(const CString& tag, CString& inner) const
{
    if (tag.IsEmpty()) {
        inner.Empty();
        return kSkippedTag;
    }
    std::u16string text;
    const int kind = ClassifyEachCharacter(tag.View(), text);
    inner = CString(std::move(text));
    return kind;
}

void CSiteXml::ApplyTag(int kind, std::u16string_view inner)
{
    if (kind == kSkippedTag)
        return;
    if (kind == kStartTag || kind == kEmptyElementTag) {
        // Only the blank splits: a tab or a line break stays in the name.
        const size_t blank = FindUnit(inner, kBlank, 0);
        const std::u16string_view name = inner.substr(0, blank);
        const std::u16string_view attributes =
            blank == std::u16string_view::npos ? std::u16string_view() : TrimmedView(inner.substr(blank + 1));
        CSiteNode* node = &m_root;
        if (!m_root.m_strName.IsEmpty()) {
            node = NewNode();
            node->m_pParent = m_pCurrent;
            m_pCurrent->m_childNodes.AddTail(node);
            m_pCurrent = node;
        }
        node->m_strName.SetString(name);
        node->m_strAttributes.SetString(attributes);
        ReadSiteAttributes(attributes, node->m_attributes);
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
    ReadSiteAttributes(text.View(), map);
}

void ReadSiteAttributes(std::u16string_view t, CMapStringToString& map)
{
    size_t p = 0;
    while (p < t.size()) {
        const size_t equals = FindUnit(t, u'=', p);
        if (equals == std::u16string_view::npos)
            return;
        const std::u16string_view key = TrimmedView(t.substr(p, equals - p));
        // Whatever stands between "=" and the opening quote is ignored, so
        // an unquoted value is lost and the next quoted one is taken.
        const size_t open = FindUnit(t, kQuote, equals + 1);
        if (open == std::u16string_view::npos) {
            map.SetAtInPlace(key, std::u16string_view());
            return;
        }
        const size_t close = FindUnit(t, kQuote, open + 1);
        if (close == std::u16string_view::npos) {
            map.SetAtInPlace(key, t.substr(open + 1));
            return;
        }
        map.SetAtInPlace(key, t.substr(open + 1, close - open - 1));
        p = close + 1;
    }
}
