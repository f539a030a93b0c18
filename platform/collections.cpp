#include "platform/collections.h"

#include <algorithm>
#include <cstdint>

static_assert(CMapStringToString::kInlineEntryCount == 2, "the copy below copies two inline entries");

CMapStringToString::CMapStringToString(const CMapStringToString& other)
    : m_nCount(other.m_nCount),
      m_inline{other.m_inline[0], other.m_inline[1]},
      m_pMore(other.m_pMore ? std::make_unique<More>(*other.m_pMore) : nullptr),
      m_nBlockSize(other.m_nBlockSize)
{
}

CMapStringToString& CMapStringToString::operator=(const CMapStringToString& other)
{
    if (this != &other) {
        CMapStringToString copy(other);
        *this = std::move(copy);
    }
    return *this;
}

size_t CMapStringToString::Find(const CString& key) const
{
    if (m_nCount <= kLinearLimit) {
        size_t i = 0;
        while (i < m_nCount && At(i).first != key)
            ++i;
        return i;
    }
    const auto found = m_pMore->index.find(key.View());
    return found != m_pMore->index.end() ? found->second : m_nCount;
}

size_t CMapStringToString::Find(std::u16string_view key) const
{
    if (m_nCount <= kLinearLimit) {
        size_t i = 0;
        while (i < m_nCount && At(i).first.View() != key)
            ++i;
        return i;
    }
    const auto found = m_pMore->index.find(key);
    return found != m_pMore->index.end() ? found->second : m_nCount;
}

void CMapStringToString::IndexNewEntry()
{
    if (m_nCount == kLinearLimit + 1) {
        m_pMore->index.reserve(m_nCount);
        for (size_t i = 0; i < m_nCount; ++i)
            m_pMore->index.emplace(std::u16string(At(i).first.View()), i);
    } else if (m_nCount > kLinearLimit + 1) {
        m_pMore->index.emplace(std::u16string(At(m_nCount - 1).first.View()), m_nCount - 1);
    }
}

void CMapStringToString::SetAtInPlace(std::u16string_view key, std::u16string_view value)
{
    const size_t found = Find(key);
    if (found < m_nCount) {
        At(found).second.SetString(value);
        return;
    }
    if (m_nCount < kInlineEntries) {
        m_inline[m_nCount].first.SetString(key);
        m_inline[m_nCount].second.SetString(value);
        ++m_nCount;
        return;
    }
    Set(CString(key), CString(value));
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
        if (!m_pMore)
            m_pMore = std::make_unique<More>();
        std::vector<Entry>& more = m_pMore->entries;
        if (more.size() == more.capacity())
            more.reserve(more.size() + std::max(static_cast<size_t>(m_nBlockSize), m_nCount / 2));
        more.emplace_back(std::forward<Key>(key), std::forward<Value>(value));
    }
    ++m_nCount;
    IndexNewEntry();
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

const CString* CMapStringToString::PLookup(std::u16string_view key) const
{
    const size_t found = Find(key);
    return found == m_nCount ? nullptr : &At(found).second;
}

void CMapStringToString::RemoveAll(bool keepStorage)
{
    for (Entry& entry : m_inline) {
        if (keepStorage) {
            entry.first.Empty();
            entry.second.Empty();
        } else {
            // Swapping with empty entries lets the texts' storage go as well.
            Entry released;
            std::swap(entry, released);
        }
    }
    if (m_pMore) {
        if (keepStorage) {
            m_pMore->entries.clear();
            m_pMore->index.clear();
        } else {
            m_pMore.reset();
        }
    }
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
