// The ordered list of child elements of a site-structure node, with the
// library list's interface (positions, GetNext, AddTail, RemoveHead). It only
// holds pointers; the node that holds the list owns them and deletes them.
// Everything is inline so that a host that reads a tree built by the module
// walks it with the same code.
#pragma once

#include "platform/collections.h"

class CSiteNode;

class CSiteNodeList {
public:
    CSiteNodeList() = default;
    CSiteNodeList(const CSiteNodeList&) = delete;
    CSiteNodeList& operator=(const CSiteNodeList&) = delete;
    ~CSiteNodeList()
    {
        while (m_pHead != nullptr)
            RemoveHead();
    }

    INT_PTR GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    CSiteNode* GetHead() const { return m_pHead != nullptr ? m_pHead->node : nullptr; }
    POSITION GetHeadPosition() const { return ToPosition(m_pHead); }

    // Answers the element at position and moves position to the next one
    // (null after the last).
    CSiteNode* GetNext(POSITION& position) const
    {
        const Entry* entry = FromPosition(position);
        position = ToPosition(entry->next);
        return entry->node;
    }

    void AddTail(CSiteNode* node)
    {
        Entry* entry = new Entry{nullptr, node};
        if (m_pTail != nullptr)
            m_pTail->next = entry;
        else
            m_pHead = entry;
        m_pTail = entry;
        ++m_nCount;
    }

    // Takes the first element off the list and answers it; the list must not
    // be empty.
    CSiteNode* RemoveHead()
    {
        Entry* entry = m_pHead;
        CSiteNode* node = entry->node;
        m_pHead = entry->next;
        if (m_pHead == nullptr)
            m_pTail = nullptr;
        --m_nCount;
        delete entry;
        return node;
    }

    // Moves every element of other to the end of this list, in order, without
    // copying; other is left empty. Lets a tree be taken apart level by level
    // in constant extra memory.
    void TakeAllFrom(CSiteNodeList& other)
    {
        if (&other == this || other.m_pHead == nullptr)
            return;
        if (m_pTail != nullptr)
            m_pTail->next = other.m_pHead;
        else
            m_pHead = other.m_pHead;
        m_pTail = other.m_pTail;
        m_nCount += other.m_nCount;
        other.m_pHead = other.m_pTail = nullptr;
        other.m_nCount = 0;
    }

private:
    struct Entry {
        Entry* next;
        CSiteNode* node;
    };

    static POSITION ToPosition(Entry* entry) { return reinterpret_cast<POSITION>(entry); }
    static const Entry* FromPosition(POSITION position) { return reinterpret_cast<const Entry*>(position); }

    Entry* m_pHead = nullptr;
    Entry* m_pTail = nullptr;
    INT_PTR m_nCount = 0;
};
