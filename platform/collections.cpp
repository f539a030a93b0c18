#include "platform/collections.h"

#include <algorithm>
#include <cstdint>

void CMapStringToString::SetAt(const CString& key, const CString& value)
{
    const auto found = m_index.find(key.Str());
    if (found != m_index.end()) {
        m_entries[found->second].second = value;
        return;
    }
    // Entries come in blocks, and in ever larger ones as the map grows, so
    // that a map of many keys is not copied once per block.
    if (m_entries.size() == m_entries.capacity())
        m_entries.reserve(m_entries.size() + std::max(static_cast<size_t>(m_nBlockSize), m_entries.size() / 2));
    m_index.emplace(key.Str(), m_entries.size());
    m_entries.emplace_back(key, value);
}

bool CMapStringToString::Lookup(const CString& key, CString& value) const
{
    const auto found = m_index.find(key.Str());
    if (found == m_index.end())
        return false;
    value = m_entries[found->second].second;
    return true;
}

void CMapStringToString::RemoveAll()
{
    m_entries.clear();
    m_index.clear();
}

// A position is the index of the next entry plus one, so that null ends.
POSITION CMapStringToString::GetStartPosition() const
{
    return m_entries.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

void CMapStringToString::GetNextAssoc(POSITION& position, CString& key, CString& value) const
{
    const auto next = reinterpret_cast<std::uintptr_t>(position);
    const auto& entry = m_entries[next - 1];
    key = entry.first;
    value = entry.second;
    position = next < m_entries.size() ? reinterpret_cast<POSITION>(next + 1) : nullptr;
}
