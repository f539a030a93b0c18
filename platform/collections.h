// The containers of the host's class library that the module uses: an
// ordered string list, a string-to-string map and the growable array
// template with the library's own growth rule.
#pragma once

#include "platform/cstring.h"

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

using INT_PTR = std::ptrdiff_t;

class CStringArray {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }

    const CString& GetAt(INT_PTR index) const { return m_items[static_cast<size_t>(index)]; }
    CString& ElementAt(INT_PTR index) { return m_items[static_cast<size_t>(index)]; }
    void SetAt(INT_PTR index, const CString& text) { m_items[static_cast<size_t>(index)] = text; }
    const CString& operator[](INT_PTR index) const { return GetAt(index); }
    CString& operator[](INT_PTR index) { return ElementAt(index); }

    INT_PTR Add(const CString& text)
    {
        m_items.push_back(text);
        return GetUpperBound();
    }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<CString> m_items;
};

// An iteration position of the library's collections; null ends a walk.
using POSITION = struct POSITION__*;

// Keys compare as whole texts, case-sensitively. Iteration follows the order
// in which keys were first added, so a stored map reads back in its order.
// Most maps hold a handful of entries (an element's attributes, a menu's
// breakpoints) and are searched one entry after another; past kLinearLimit
// entries a hash index keeps a large map, such as a damaged record may
// claim, from taking quadratic time to fill.
class CMapStringToString {
public:
    // The library's block size of the entries; entries here grow as a
    // vector does, whatever it is.
    explicit CMapStringToString(int blockSize = 10) { static_cast<void>(blockSize); }
    CMapStringToString(const CMapStringToString& other);
    CMapStringToString& operator=(const CMapStringToString& other);
    CMapStringToString(CMapStringToString&&) noexcept = default;
    CMapStringToString& operator=(CMapStringToString&&) noexcept = default;
    ~CMapStringToString() = default;

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }

    void SetAt(CString key, CString value);
    bool Lookup(const CString& key, CString& value) const;
    // The value stored for key, read in place, or null.
    const CString* PLookup(std::u16string_view key) const;
    void RemoveAll();

    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& position, CString& key, CString& value) const;

private:
    static constexpr size_t kLinearLimit = 8;

    // The index of the entry whose key equals key, or the count.
    size_t Find(std::u16string_view key) const;

    // In the order of the keys' first addition.
    std::vector<std::pair<CString, CString>> m_entries;
    // Key to entry index, made once the map holds more than kLinearLimit
    // entries.
    std::unique_ptr<std::unordered_map<std::u16string, size_t>> m_pIndex;
};

// The library's array template. Elements live in one block of storage;
// GetCapacity tells how much of it is allocated, so that the growth rule
// can be observed. Without a set step the array grows by an eighth of its
// size, at least 4 elements: geometric growth, so that adding a million
// elements one at a time moves each of them only a few times.
template <class TYPE>
class CArray {
public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    ~CArray() { SetSize(0); }

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    INT_PTR GetUpperBound() const { return m_nSize - 1; }
    INT_PTR GetCapacity() const { return m_nMaxSize; }
    bool IsEmpty() const { return m_nSize == 0; }

    const TYPE& GetAt(INT_PTR index) const { return m_pData[index]; }
    TYPE& ElementAt(INT_PTR index) { return m_pData[index]; }
    void SetAt(INT_PTR index, const TYPE& element) { m_pData[index] = element; }
    const TYPE& operator[](INT_PTR index) const { return m_pData[index]; }
    TYPE& operator[](INT_PTR index) { return m_pData[index]; }
    const TYPE* GetData() const { return m_pData; }

    // growBy below 0 keeps the current step; a step of 0 means "not set":
    // one eighth of the size, at least 4, is used then.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1);
    void RemoveAll() { SetSize(0); }

    INT_PTR Add(const TYPE& element)
    {
        const INT_PTR index = m_nSize;
        if (&element >= m_pData && &element < m_pData + m_nSize) {
            TYPE copy(element); // growing may move the element being added
            SetSize(index + 1);
            m_pData[index] = std::move(copy);
        } else {
            SetSize(index + 1);
            m_pData[index] = element;
        }
        return index;
    }

    void Swap(CArray& other) noexcept
    {
        std::swap(m_pData, other.m_pData);
        std::swap(m_nSize, other.m_nSize);
        std::swap(m_nMaxSize, other.m_nMaxSize);
        std::swap(m_nGrowBy, other.m_nGrowBy);
    }


private:
    TYPE* m_pData = nullptr;
    INT_PTR m_nSize = 0;
    INT_PTR m_nMaxSize = 0;
    INT_PTR m_nGrowBy = 0;
};

template <class TYPE>
void CArray<TYPE>::SetSize(INT_PTR newSize, INT_PTR growBy)
{
    if (growBy >= 0)
        m_nGrowBy = growBy;
    if (newSize <= 0) {
        for (INT_PTR i = m_nSize; i-- > 0;)
            m_pData[i].~TYPE();
        ::operator delete(m_pData);
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
        return;
    }
    if (newSize <= m_nMaxSize) {
        for (INT_PTR i = m_nSize; i < newSize; ++i)
            new (&m_pData[i]) TYPE();
        for (INT_PTR i = m_nSize; i-- > newSize;)
            m_pData[i].~TYPE();
        m_nSize = newSize;
        return;
    }
    INT_PTR step = m_nGrowBy;
    if (step == 0) {
        step = m_nSize / 8;
        step = step < 4 ? 4 : step;
    }
    const INT_PTR newMax = newSize > m_nMaxSize + step ? newSize : m_nMaxSize + step;
    TYPE* newData = static_cast<TYPE*>(::operator new(sizeof(TYPE) * static_cast<size_t>(newMax)));
    INT_PTR built = 0;
    try {
        for (; built < newSize; ++built)
            new (&newData[built]) TYPE();
    } catch (...) {
        while (built-- > 0)
            newData[built].~TYPE();
        ::operator delete(newData);
        throw;
    }
    for (INT_PTR i = 0; i < m_nSize; ++i) {
        newData[i] = std::move(m_pData[i]);
        m_pData[i].~TYPE();
    }
    ::operator delete(m_pData);
    m_pData = newData;
    m_nSize = newSize;
    m_nMaxSize = newMax;
}
