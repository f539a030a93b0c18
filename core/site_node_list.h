// The ordered list of child elements of a site-structure node, with the
// library list's interface (positions, GetNext, AddTail, RemoveHead). It
// holds the nodes but does not own them: the node that holds the list
// deletes them. The links live in the nodes themselves (m_pNextSibling), so
// adding a child allocates nothing; a node is in at most one list at a
// time. Everything is inline so that a host that reads a tree built by the
// module walks it with the same code.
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
    ~CSiteNodeListOf()
    {
        while (m_pHead != nullptr)
            RemoveHead();
    }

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

    // Takes the first element off the list and answers it; the list must not
    // be empty.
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

    // Moves every element of other to the end of this list, in order, without
    // copying; other is left empty. Lets a tree be taken apart level by level
    // in constant extra memory.
    void TakeAllFrom(CSiteNodeListOf& other)
    {
        if (&other == this || other.m_pHead == nullptr)
            return;
        if (m_pTail != nullptr)
            m_pTail->m_pNextSibling = other.m_pHead;
        else
            m_pHead = other.m_pHead;
        m_pTail = other.m_pTail;
        m_nCount += other.m_nCount;
        other.m_pHead = other.m_pTail = nullptr;
        other.m_nCount = 0;
    }

    // Forgets every element without touching it, for a holder that has
    // taken charge of them all by other means.
    void ForgetAll()
    {
        m_pHead = m_pTail = nullptr;
        m_nCount = 0;
    }

private:
    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* FromPosition(POSITION position) { return reinterpret_cast<Node*>(position); }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    INT_PTR m_nCount = 0;
};

class CSiteNode;
using CSiteNodeList = CSiteNodeListOf<CSiteNode>;
