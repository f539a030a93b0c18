/*
 * Keeps the entries in a vector and, once there are more than kLinearLimit, a hash index of their
 * places beside it. Lookups and SetAt go through Find, which picks the way to search. Entries are
 * only appended, changed in value or cleared all at once, so an indexed place stays right.
 */
#include "platform/collections.h"

#include <cstdint>

CMapStringToString::CMapStringToString(const CMapStringToString& other)
    : m_entries(other.m_entries),
      m_pIndex(other.m_pIndex ? std::make_unique<std::unordered_map<std::u16string, size_t>>(*other.m_pIndex) : nullptr)
{
}

CMapStringToString& CMapStringToString::operator=(const CMapStringToString& other)
{
    // The copy is complete before it is moved in, so a failed copy leaves this map unchanged.
    if (this != &other)
        *this = CMapStringToString(other);
    return *this;
}

size_t CMapStringToString::Find(std::u16string_view key) const
{
    if (!m_pIndex) {
        size_t i = 0;
        while (i < m_entries.size() && m_entries[i].first.View() != key)
            ++i;
        return i;
    }
    const auto found = m_pIndex->find(std::u16string(key));
    return found != m_pIndex->end() ? found->second : m_entries.size();
}

void CMapStringToString::SetAt(CString key, CString value)
{
    const size_t found = Find(key.View());
    if (found < m_entries.size()) {
        // A known key keeps its place in the order.
        m_entries[found].second = std::move(value);
        return;
    }
    m_entries.emplace_back(std::move(key), std::move(value));
    if (m_pIndex) {
        // The key was moved into the entry, so it is read back from there.
        m_pIndex->emplace(std::u16string(m_entries.back().first.View()), m_entries.size() - 1);
    } else if (m_entries.size() > kLinearLimit) {
        m_pIndex = std::make_unique<std::unordered_map<std::u16string, size_t>>();
        // The ninth entry triggers this, and all nine are indexed.
        for (size_t i = 0; i < m_entries.size(); ++i)
            m_pIndex->emplace(std::u16string(m_entries[i].first.View()), i);
    }
}

bool CMapStringToString::Lookup(const CString& key, CString& value) const
{
    const CString* found = PLookup(key.View());
    if (found == nullptr)
        return false;
    value = *found;
    return true;
}

const CString* CMapStringToString::PLookup(std::u16string_view key) const
{
    const size_t found = Find(key);
    // Points into the vector, so adding a key or clearing the map can invalidate it.
    return found < m_entries.size() ? &m_entries[found].second : nullptr;
}

void CMapStringToString::RemoveAll()
{
    m_entries.clear();
    m_pIndex.reset();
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
    // Three entries give positions 1, 2, 3, then null, which must not be passed in.
    position = next < m_entries.size() ? reinterpret_cast<POSITION>(next + 1) : nullptr;
}
