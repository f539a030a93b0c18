#include "platform/collections.h"

#include <algorithm>
#include <cstdint>

size_t CMapStringToString::Find(const CString& key) const
{
    if (m_nCount <= kLinearLimit) {
        size_t i = 0;
        while (i < m_nCount && At(i).first != key)
            ++i;
        return i;
    }
    const auto found = m_index.find(key.Str());
    return found != m_index.end() ? found->second : m_nCount;
}

template <class Key, class Value>
void CMapStringToString::Set(Key&& key, Value&& value)
{
    const size_t found = Find(key);
    if (found < m_nCount) {
        At(found).second = std::forward<Value>(value);
        return;
    }
    if (m_nCount < kInlineEntries) {
        m_inline[m_nCount].first = std::forward<Key>(key);
        m_inline[m_nCount].second = std::forward<Value>(value);
    } else {
        // Entries come in blocks, and in ever larger ones as the map grows,
        // so that a map of many keys is not copied once per block.
        if (m_more.size() == m_more.capacity())
            m_more.reserve(m_more.size() + std::max(static_cast<size_t>(m_nBlockSize), m_nCount / 2));
        m_more.emplace_back(std::forward<Key>(key), std::forward<Value>(value));
    }
    ++m_nCount;
    if (m_nCount == kLinearLimit + 1) {
        m_index.reserve(m_nCount);
        for (size_t i = 0; i < m_nCount; ++i)
            m_index.emplace(At(i).first.Str(), i);
    } else if (m_nCount > kLinearLimit + 1) {
        m_index.emplace(At(m_nCount - 1).first.Str(), m_nCount - 1);
    }
}

void CMapStringToString::SetAt(const CString& key, const CString& value)
{
    Set(key, value);
}

void CMapStringToString::SetAt(CString&& key, CString&& value)
{
    Set(std::move(key), std::move(value));
}

bool CMapStringToString::Lookup(const CString& key, CString& value) const
{
    const size_t found = Find(key);
    if (found == m_nCount)
        return false;
    value = At(found).second;
    return true;
}

void CMapStringToString::RemoveAll()
{
    // Swapping with empty entries lets the texts' storage go as well.
    for (Entry& entry : m_inline) {
        Entry released;
        std::swap(entry, released);
    }
    m_more.clear();
    m_index.clear();
    m_nCount = 0;
}

// A position is the index of the next entry plus one, so that null ends.
POSITION CMapStringToString::GetStartPosition() const
{
    return m_nCount == 0 ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

void CMapStringToString::GetNextAssoc(POSITION& position, CString& key, CString& value) const
{
    const auto next = reinterpret_cast<std::uintptr_t>(position);
    const Entry& entry = At(next - 1);
    key = entry.first;
    value = entry.second;
    position = next < m_nCount ? reinterpret_cast<POSITION>(next + 1) : nullptr;
}
