/*
 * Stores UTF-16 text either inside the object or, beyond kInlineUnits, in a heap block that the
 * object owns. Constructors allocate the exact length through Start; assign and append of a text
 * write in place while it fits and otherwise go through Rebuild, which moves to a larger block.
 * The source text may be part of the storage itself, which decides the order of the copies.
 */
#include "platform/text_storage.h"

#include "platform/short_copy.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

TextStorage::TextStorage(const WCHAR* text, size_t length) : TextStorage()
{
    Start(text, length);
}

TextStorage::TextStorage(const TextStorage& other) : TextStorage()
{
    if (other.IsInline()) {
        m_units = other.m_units;
        m_nSize = other.m_nSize;
    } else {
        // Spare capacity is not copied, and a heap text that has shrunk to kInlineUnits or less
        // becomes inline in the copy.
        Start(other.m_units.heap, other.m_nSize);
    }
}

void TextStorage::Start(const WCHAR* text, size_t length)
{
    // A new text gets a block of its exact length: most texts are made
    // once and never grow.
    if (length > kInlineUnits) {
        if (length >= UINT32_MAX)
            throw std::length_error("text too long");
        m_units.heap = static_cast<WCHAR*>(::operator new((length + 1) * sizeof(WCHAR)));
        m_nCapacity = static_cast<std::uint32_t>(length);
    }
    CopyShortBytes(data(), text, length * sizeof(WCHAR));
    SetSize(length);
}

void TextStorage::FreeBlock() noexcept
{
    if (!IsInline())
        ::operator delete(m_units.heap);
}

void TextStorage::Rebuild(size_t minimum, size_t keep, const WCHAR* text, size_t length)
{
    // Doubling keeps a text that grows by appends linear in its length.
    const size_t capacity = std::max(minimum, 2 * size_t{m_nCapacity});
    if (capacity >= UINT32_MAX)
        throw std::length_error("text too long");
    // Allocated before any member changes, so a failed allocation leaves the old text intact.
    auto* block = static_cast<WCHAR*>(::operator new((capacity + 1) * sizeof(WCHAR)));
    if (keep > 0)
        std::memcpy(block, data(), keep * sizeof(WCHAR));
    if (length > 0)
        std::memcpy(block + keep, text, length * sizeof(WCHAR));
    // Freed only after both copies, because text may point into the old block, as when a text is
    // appended to itself.
    FreeBlock();
    m_units.heap = block;
    m_nCapacity = static_cast<std::uint32_t>(capacity);
    SetSize(keep + length);
}

void TextStorage::assign(const WCHAR* text, size_t length)
{
    if (length > capacity()) {
        // A text longer than this storage cannot lie inside it.
        Rebuild(length, 0, text, length);
        return;
    }
    // The source may overlap the destination, for example when a text is assigned its own tail.
    MoveShortBytes(data(), text, length * sizeof(WCHAR));
    SetSize(length);
}

void TextStorage::assign(size_t count, WCHAR ch)
{
    // Dropping the size to 0 makes append fill from the front.
    resize_for_overwrite(0);
    append(count, ch);
}

void TextStorage::append(const WCHAR* text, size_t length)
{
    const size_t used = size();
    // Compares with the room left, as used + length could wrap for a huge length.
    if (length > m_nCapacity - used) {
        Rebuild(used + length, used, text, length);
        return;
    }
    MoveShortBytes(data() + used, text, length * sizeof(WCHAR));
    SetSize(used + length);
}

void TextStorage::append(size_t count, WCHAR ch)
{
    const size_t used = size();
    // Fetched after the resize, which may move the text to another block.
    WCHAR* units = resize_for_overwrite(used + count);
    std::fill(units + used, units + used + count, ch);
}

void TextStorage::resize(size_t length)
{
    const size_t used = size();
    WCHAR* units = resize_for_overwrite(length);
    if (length > used)
        std::fill(units + used, units + length, WCHAR(0));
}

void TextStorage::erase_front(size_t count)
{
    const size_t used = size();
    // A count beyond the end empties the text.
    count = std::min(count, used);
    if (count == 0)
        return;
    WCHAR* units = data();
    std::memmove(units, units + count, (used - count) * sizeof(WCHAR));
    SetSize(used - count);
}
