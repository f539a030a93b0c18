// The site structure that the host hands over: a text in an XML-like tag
// syntax describing the project's folders, pages and bookmarks, read into a
// tree of elements. The reader is forgiving on purpose: it never fails, and
// unusual text yields the tree that its few rules build (see site_xml.cpp).
#pragma once

#include "core/site_node_list.h"
#include "platform/collections.h"
#include "platform/cstring.h"

#include <string_view>

// One element: its name, its attributes and its child elements, which it
// owns. Destroying a node destroys the whole subtree below it, at any depth.
class CSiteNode {
public:
    CSiteNode() = default;
    CSiteNode(const CSiteNode&) = delete;
    CSiteNode& operator=(const CSiteNode&) = delete;
    virtual ~CSiteNode() = default;

    // The value stored under exactly key (case-sensitive), or empty text.
    CString GetAttribute(const CString& key) const;

    // Deletes every child element and everything below them.
    void DeleteChildren();

    CString m_strName;       // the tag text up to its first blank, as written
    CString m_strAttributes; // the rest of the tag text, trimmed
    CSiteNodeList m_childNodes; // owned
    // The link of the list that holds this node: the next child of its
    // parent, or null for the last (see CSiteNodeList).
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
    // Deletes every element below the root, makes the root current and
    // clears its texts, parent and cursor (not its attribute map).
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

    CString m_strSource;
    CSiteNode m_root;
    CSiteNode* m_pCurrent = nullptr;

private:
    // Acts on one classified start, end or empty-element tag.
    void ApplyTag(int kind, std::u16string_view inner);
};
