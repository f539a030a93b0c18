// The ordered list of child elements of a site-structure node, with the
// library list's interface (positions, GetNext, AddTail, RemoveHead). The
// list owns its elements. They are linked through the nodes themselves
// (m_pNextSibling), so adding a child allocates nothing, a node is in at
// most one list, and a tree of any depth is taken apart level by level
// without recursion and without allocating. Everything is inline so that a
// host that reads a tree built by the module walks it with the same code.
#pragma once

#include "platform/collections.h"

// Node is CSiteNode (see CSiteNodeList below); a template so that the list
// can be a member of the node it links.
template <class Node>
class CSiteNodeListOf {
public:
    CSiteNodeListOf() = default;
    CSiteNodeListOf(const CSiteNodeListOf&) = delete;
    CSiteNodeListOf& operator=(const CSiteNodeListOf&) = delete;
    ~CSiteNodeListOf() { DeleteAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    Node* GetHead() const { return m_pHead; }
    POSITION GetHeadPosition() const { return ToPosition(m_pHead); }

    // Answers the element at position and moves position to the next one
    // (null after the last).
    Node* GetNext(POSITION& position) const
    {
        Node* node = FromPosition(position);
        position = ToPosition(node->m_pNextSibling);
        return node;
    }

    // Appends node, which the list owns from then on.
    void AddTail(Node* node)
    {
        node->m_pNextSibling = nullptr;
        if (m_pTail != nullptr)
            m_pTail->m_pNextSibling = node;
        else
            m_pHead = node;
        m_pTail = node;
        ++m_nCount;
    }

    // Takes the first element off the list and hands it to the caller; the
    // list must not be empty.
    Node* RemoveHead()
    {
        Node* node = m_pHead;
        m_pHead = node->m_pNextSibling;
        node->m_pNextSibling = nullptr;
        if (m_pHead == nullptr)
            m_pTail = nullptr;
        --m_nCount;
        return node;
    }

    // Deletes every element and everything below it, in document order.
    // Each element's own children are moved to the front of this list
    // before it is deleted, so its destructor finds nothing to delete and
    // the depth of the tree never reaches the stack.
    void DeleteAll()
    {
        while (m_pHead != nullptr) {
            Node* node = RemoveHead();
            TakeAllToFront(node->m_childNodes);
            delete node;
        }
    }

private:
    // Moves every element of other to the front of this list, in order;
    // other is left empty.
    void TakeAllToFront(CSiteNodeListOf& other)
    {
        if (other.m_pHead == nullptr)
            return;
        other.m_pTail->m_pNextSibling = m_pHead;
        if (m_pHead == nullptr)
            m_pTail = other.m_pTail;
        m_pHead = other.m_pHead;
        m_nCount += other.m_nCount;
        other.m_pHead = other.m_pTail = nullptr;
        other.m_nCount = 0;
    }

    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* FromPosition(POSITION position) { return reinterpret_cast<Node*>(position); }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    INT_PTR m_nCount = 0;
};

class CSiteNode;
using CSiteNodeList = CSiteNodeListOf<CSiteNode>;
