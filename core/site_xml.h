// The site structure that the host hands over: a text in an XML-like tag
// syntax describing the project's folders, pages and bookmarks, read into a
// tree of elements. The reader is forgiving on purpose: it never fails, and
// unusual text yields the tree that its few rules build (see site_xml.cpp).
#pragma once

#include "core/site_node_list.h"
#include "core/site_node_pool.h"
#include "platform/collections.h"
#include "platform/cstring.h"

#include <vector>

// One element: its name, its attributes and its child elements, which it
// owns. Destroying a node destroys the whole subtree below it, at any depth.
class CSiteNode {
public:
    CSiteNode() = default;
    CSiteNode(const CSiteNode&) = delete;
    CSiteNode& operator=(const CSiteNode&) = delete;
    virtual ~CSiteNode();

    // The value stored under exactly key (case-sensitive), or empty text.
    CString GetAttribute(const CString& key) const;

    // Deletes every child element and everything below them.
    void DeleteChildren();

    // A node made with new comes from the heap; one made with new (pool)
    // from that pool, to which delete returns it. Just before every node
    // lies the pool it came from, or null.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, CSiteNodePool& pool);
    static void operator delete(void* node);
    static void operator delete(void* node, CSiteNodePool& pool);

    CString m_strName;       // the tag text up to its first blank, as written
    CString m_strAttributes; // the rest of the tag text, trimmed
    CSiteNodeList m_childNodes;
    // The link of the list that holds this node: the next child of its
    // parent, or null for the last (see CSiteNodeList). Beside the child
    // list, so that a walk over the tree reads one cache line a node.
    CSiteNode* m_pNextSibling = nullptr;
    CMapStringToString m_attributes{10};
    CSiteNode* m_pParent = nullptr; // not owned; null for the root
    POSITION m_posChild = nullptr;  // cursor of GetFirstChild / GetNextChild
    CString m_strContent;           // the last run of text read inside, trimmed
};

class CSiteXml {
public:
    // What ClassifyTag answers for one collected tag.
    enum TagKind { kSkippedTag = -1, kStartTag = 0, kEndTag = 1, kEmptyElementTag = 2 };

    CSiteXml();
    CSiteXml(const CSiteXml&) = delete;
    CSiteXml& operator=(const CSiteXml&) = delete;
    virtual ~CSiteXml();

    // Replaces the tree with the one read from text (zero-terminated).
    // Always answers 1.
    int Parse(const WCHAR* text);
    // Deletes every element below the root and clears the root.
    void Reset();

    // Classifies one tag text as collected by Parse, angle brackets
    // included, and answers its kind; inner receives the text between the
    // brackets less the slash that marks an end or empty-element tag.
    int ClassifyTag(const CString& tag, CString& inner) const;

    // The child walk. The cursor lives in the node, so a walk may go down
    // into a child and then carry on with the parent; two walks over the same
    // node must not interleave.
    CSiteNode* GetFirstChild(CSiteNode* node) const
    {
        if (node == nullptr)
            return nullptr;
        node->m_posChild = node->m_childNodes.GetHeadPosition();
        return GetNextChild(node);
    }
    CSiteNode* GetNextChild(CSiteNode* node) const
    {
        if (node == nullptr || node->m_posChild == nullptr)
            return nullptr;
        return node->m_childNodes.GetNext(node->m_posChild);
    }

    // The page markup's entity encoder, offered here for the dialogs that
    // show site texts.
    CString EncodeEntities(const CString& text, bool quotes) const;

    CString m_strSource;
    CSiteNode m_root;
    CSiteNode* m_pCurrent = nullptr;

private:
    // Makes the root current and clears its texts, parent and cursor (not
    // its attribute map).
    void ClearRoot();
    // Acts on one classified start, end or empty-element tag.
    void ApplyTag(int kind, std::u16string_view inner);

    // A host hands over much the same site text again and again, so Parse
    // builds the new tree from the elements of the tree it replaces, in
    // document order: their texts and attribute entries keep their storage,
    // and re-reading a text of the same shape allocates next to nothing.
    // Elements left over are deleted once the text has been read.
    void SpareTree();
    CSiteNode* NewNode();
    void DeleteSpareNodes();

    // Where the elements below the root live; the destructor deletes them
    // before the pool goes.
    CSiteNodePool m_nodePool;
    // Every element below the root, in document order. While a text is
    // read, those before m_nNextSpare are in the new tree and the rest are
    // spares of the old one, owned here.
    std::vector<CSiteNode*> m_nodes;
    std::size_t m_nNextSpare = 0;
    // Parse's working buffers, kept so that their storage outlives a parse.
    std::u16string m_content;
    std::u16string m_scratch;
};

// Reads the key="value" pairs of an attribute text into map. Keys are
// trimmed, values taken as written between double quotes; nothing is
// decoded.
void ReadSiteAttributes(const CString& text, CMapStringToString& map);
void ReadSiteAttributes(std::u16string_view text, CMapStringToString& map);
