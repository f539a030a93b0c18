// The storage behind CString: a zero-terminated run of UTF-16 code units
// that keeps up to kInlineUnits of them inside the object itself and only
// goes to the heap for longer texts.
//
// Captions, icon names, link targets and most page addresses of a menu are
// that short, so a menu's texts mostly need no heap block of their own: a
// large menu loads, copies and goes without hundreds of thousands of small
// allocations. The object takes 40 bytes, against a std::u16string's 32
// with seven units inside.
//
// The length and the capacity are words of their own rather than units of
// the text, so that writing code units elsewhere, as the page texts do all
// the time, never makes the compiler read them again.
#pragma once

#include "platform/win_types.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class TextStorage {
public:
    static constexpr size_t kInlineUnits = 15;

    TextStorage() noexcept { m_units.inside[0] = 0; }
    TextStorage(const WCHAR* text, size_t length);
    TextStorage(const TextStorage& other);
    TextStorage(TextStorage&& other) noexcept { TakeFrom(other); }
    TextStorage& operator=(const TextStorage& other)
    {
        if (this != &other)
            assign(other.data(), other.size());
        return *this;
    }
    TextStorage& operator=(TextStorage&& other) noexcept
    {
        if (this != &other) {
            FreeBlock();
            TakeFrom(other);
        }
        return *this;
    }
    ~TextStorage() { FreeBlock(); }

    // Whatever the text's length, this many units can be read from data():
    // the inline room, or a heap block, which is always larger. Readers that
    // copy short texts in whole blocks rely on it.
    static constexpr size_t kReadableUnits = kInlineUnits + 1;

    bool IsInline() const { return m_nCapacity == kInlineUnits; }
    const WCHAR* data() const { return IsInline() ? m_units.inside : m_units.heap; }
    WCHAR* data() { return IsInline() ? m_units.inside : m_units.heap; }
    size_t size() const { return m_nSize; }
    size_t capacity() const { return m_nCapacity; }
    bool empty() const { return m_nSize == 0; }
    std::u16string_view view() const { return {data(), m_nSize}; }

    // Empties the text and keeps its storage.
    void clear() noexcept { SetSize(0); }
    // Empties the text and gives a heap block back.
    void release() noexcept
    {
        FreeBlock();
        m_nSize = 0;
        m_nCapacity = kInlineUnits;
        m_units.inside[0] = 0;
    }

    // The source may lie inside this very text.
    void assign(const WCHAR* text, size_t length);
    void assign(size_t count, WCHAR ch);
    void append(const WCHAR* text, size_t length);
    void append(size_t count, WCHAR ch);
    void push_back(WCHAR ch)
    {
        const size_t length = m_nSize;
        if (length == m_nCapacity)
            Grow(length + 1, length);
        data()[length] = ch;
        SetSize(length + 1);
    }
    void reserve(size_t units)
    {
        if (units > m_nCapacity)
            Grow(units, m_nSize);
    }
    // Makes the text length units long, keeping the first units it has; the
    // units past those are left for the caller to write.
    WCHAR* resize_for_overwrite(size_t length)
    {
        if (length > m_nCapacity)
            Grow(length, m_nSize);
        SetSize(length);
        return data();
    }
    // As above, with new units zero.
    void resize(size_t length);
    void erase_front(size_t count);
    void swap(TextStorage& other) noexcept
    {
        TextStorage held(static_cast<TextStorage&&>(other));
        other.TakeFrom(*this);
        TakeFrom(held);
    }

private:
    // Sets the length within the present capacity and writes the terminator.
    void SetSize(size_t length)
    {
        data()[length] = 0;
        m_nSize = static_cast<std::uint32_t>(length);
    }
    // Takes other's text, which is left empty; this holds no block.
    void TakeFrom(TextStorage& other) noexcept
    {
        m_nSize = other.m_nSize;
        m_nCapacity = other.m_nCapacity;
        m_units = other.m_units;
        other.m_nSize = 0;
        other.m_nCapacity = kInlineUnits;
        other.m_units.inside[0] = 0;
    }
    // Fills a new, empty storage.
    void Start(const WCHAR* text, size_t length);
    void FreeBlock() noexcept;
    // Moves the text's first keep units into a heap block of at least
    // minimum units (beside the terminator) and gives up the old storage.
    void Grow(size_t minimum, size_t keep) { Rebuild(minimum, keep, nullptr, 0); }
    // As Grow, then appends length units of text, which may lie in the old
    // storage: it is given up only once they are copied.
    void Rebuild(size_t minimum, size_t keep, const WCHAR* text, size_t length);

    std::uint32_t m_nSize = 0;
    // kInlineUnits while the text is inside; a heap block is always larger.
    std::uint32_t m_nCapacity = kInlineUnits;
    // Copied as a whole, which keeps whichever member it holds.
    union Units {
        WCHAR inside[kInlineUnits + 1];
        WCHAR* heap;
    } m_units;
};

static_assert(sizeof(TextStorage) == 40);
