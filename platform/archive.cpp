/*
 * Moves bytes between a caller and a file through one buffer, in the direction that the
 * constructor fixes for the archive's whole life. The operators for numbers, counts and strings
 * all end in Write or Read, which alone fill or drain the buffer and advance the offset. Numbers
 * are split and joined by shifts, so the stored order does not depend on the machine. A storing
 * archive needs Close at the end if a failed last write is to be noticed.
 */
#include "platform/archive.h"

#include "platform/code_page.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
constexpr size_t kBufferSize = 4096;
constexpr WORD kUnicodeMark = 0xFFFE;
} // namespace

// The file is borrowed, not owned. It must outlive a storing archive, whose destructor may still
// write to it.
CArchive::CArchive(CFile* file, UINT mode) : m_pFile(file), m_bLoading((mode & load) != 0), m_buffer(kBufferSize) {}

CArchive::~CArchive()
{
    // An exception must not leave a destructor. If Close threw, m_bClosed is still false and the
    // write is tried once more here.
    if (!m_bClosed && !m_bLoading) {
        try {
            Flush();
        } catch (...) {
        }
    }
}

void CArchive::Flush()
{
    // When loading, the fill counts bytes that came from the file, which must not be written back.
    if (m_bLoading || m_nBufferFill == 0)
        return;
    m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_nBufferFill));
    // Emptied only after the write returned, so a write that throws leaves the bytes buffered.
    m_nBufferFill = 0;
}

void CArchive::Close()
{
    Flush();
    m_bClosed = true;
}

ULONGLONG CArchive::GetRemainingLength() const
{
    const ULONGLONG length = m_pFile->GetLength();
    const ULONGLONG position = m_pFile->GetPosition();
    // The file's position runs ahead of the caller by the unread part of the buffer. With 100
    // bytes read of a 10000-byte file and 4096 buffered, 5904 + 3996 = 9900 remain.
    return (length > position ? length - position : 0) + (m_nBufferFill - m_nBufferPos);
}

void CArchive::ThrowEndOfFile() const
{
    // The record ends where the bytes run out, whatever asked for more.
    throw CArchiveException(CArchiveException::endOfFile, m_nOffset + GetRemainingLength());
}

void CArchive::Write(const void* buffer, UINT count)
{
    if (m_bLoading)
        throw CArchiveException(CArchiveException::readOnly, m_nOffset);
    const auto* in = static_cast<const BYTE*>(buffer);
    while (count > 0) {
        // A full buffer is flushed only when more bytes come. Writing 5000 bytes into an empty one
        // sends 4096 to the file and leaves 904 waiting.
        if (m_nBufferFill == m_buffer.size())
            Flush();
        const size_t n = std::min<size_t>(count, m_buffer.size() - m_nBufferFill);
        std::memcpy(m_buffer.data() + m_nBufferFill, in, n);
        m_nBufferFill += n;
        m_nOffset += n;
        in += n;
        count -= static_cast<UINT>(n);
    }
}

void CArchive::Read(void* buffer, UINT count)
{
    if (!m_bLoading)
        throw CArchiveException(CArchiveException::writeOnly, m_nOffset);
    auto* out = static_cast<BYTE*>(buffer);
    while (count > 0) {
        // Refills only once the buffer is used up. A short read from the file is fine, as the loop
        // asks again; only zero bytes mean the end, and by then part of the caller's memory may
        // already be filled.
        if (m_nBufferPos == m_nBufferFill) {
            m_nBufferPos = 0;
            m_nBufferFill = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            if (m_nBufferFill == 0)
                ThrowEndOfFile();
        }
        const size_t n = std::min<size_t>(count, m_nBufferFill - m_nBufferPos);
        std::memcpy(out, m_buffer.data() + m_nBufferPos, n);
        m_nBufferPos += n;
        m_nOffset += n;
        out += n;
        count -= static_cast<UINT>(n);
    }
}

CArchive& CArchive::operator<<(BYTE value)
{
    Write(&value, 1);
    return *this;
}

CArchive& CArchive::operator<<(WORD value)
{
    const BYTE bytes[2] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)};
    Write(bytes, 2);
    return *this;
}

CArchive& CArchive::operator<<(DWORD value)
{
    const BYTE bytes[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                           static_cast<BYTE>(value >> 24)};
    Write(bytes, 4);
    return *this;
}

CArchive& CArchive::operator<<(LONG value)
{
    return *this << static_cast<DWORD>(value);
}

CArchive& CArchive::operator>>(BYTE& value)
{
    Read(&value, 1);
    return *this;
}

CArchive& CArchive::operator>>(WORD& value)
{
    BYTE bytes[2];
    Read(bytes, 2);
    value = static_cast<WORD>(bytes[0] | (bytes[1] << 8));
    return *this;
}

CArchive& CArchive::operator>>(DWORD& value)
{
    BYTE bytes[4];
    Read(bytes, 4);
    // Each byte is widened to DWORD first, since a plain byte promotes to int and a shift by 24
    // could reach its sign bit.
    value = static_cast<DWORD>(bytes[0]) | (static_cast<DWORD>(bytes[1]) << 8) | (static_cast<DWORD>(bytes[2]) << 16) |
            (static_cast<DWORD>(bytes[3]) << 24);
    return *this;
}

CArchive& CArchive::operator>>(LONG& value)
{
    DWORD raw = 0;
    *this >> raw;
    value = static_cast<LONG>(raw);
    return *this;
}

void CArchive::WriteCount(DWORD count)
{
    // 0xFFFF itself announces the long form, so a count of 65535 takes six bytes while 65534 takes
    // two.
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF);
        *this << count;
    }
}

DWORD CArchive::ReadCount()
{
    WORD shortCount = 0;
    *this >> shortCount;
    if (shortCount != 0xFFFF)
        return shortCount;
    DWORD count = 0;
    *this >> count;
    return count;
}

CArchive& CArchive::operator<<(const CString& text)
{
    // FF, FE FF (the mark of a UTF-16 string), then the length in its
    // shortest form, then the code units.
    const DWORD length = static_cast<DWORD>(text.GetLength());
    *this << static_cast<BYTE>(0xFF) << kUnicodeMark;
    // 300 is stored as FF 2C 01. The word form stops below 0xFFFE because the reader would take
    // that value for the UTF-16 mark, so 65534 already needs the four-byte form.
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << length;
    }
    BYTE chunk[kBufferSize];
    const std::u16string_view units = text.View();
    for (size_t done = 0; done < units.size();) {
        const size_t n = std::min(units.size() - done, sizeof chunk / 2);
        for (size_t i = 0; i < n; ++i) {
            chunk[2 * i] = static_cast<BYTE>(units[done + i]);
            chunk[2 * i + 1] = static_cast<BYTE>(units[done + i] >> 8);
        }
        Write(chunk, static_cast<UINT>(2 * n));
        done += n;
    }
    return *this;
}

CArchive& CArchive::operator>>(CString& text)
{
    // Length forms: one byte below 0xFF; else a word, where 0xFFFE marks a
    // UTF-16 string whose length follows again, 0xFFFF announces four
    // length bytes and any other value is the length.
    bool unicode = false;
    DWORD length = 0;
    BYTE shortLength = 0;
    *this >> shortLength;
    if (shortLength < 0xFF) {
        length = shortLength;
    } else {
        WORD wordLength = 0;
        *this >> wordLength;
        if (wordLength == kUnicodeMark) {
            unicode = true;
            *this >> shortLength;
            if (shortLength < 0xFF)
                length = shortLength;
            else
                *this >> wordLength;
        }
        // True for a length still held in the word, with or without the mark. After FF FE FF 03
        // the short length is 3 and the word still holds the mark, which must not be taken as a
        // length.
        if (shortLength == 0xFF) {
            length = wordLength;
            if (wordLength == 0xFFFF)
                *this >> length;
        }
    }
    // Before allocating for a length the rest cannot hold; the file is
    // asked only when the buffer does not hold the whole text.
    const size_t width = unicode ? 2 : 1;
    // Computed in 64 bits: 0x80000000 units of two bytes would wrap to 0 in 32.
    const ULONGLONG bytes = ULONGLONG{length} * width;
    if (bytes > m_nBufferFill - m_nBufferPos && bytes > GetRemainingLength())
        ThrowEndOfFile();
    if (length > static_cast<DWORD>(INT_MAX)) // longer than any text can be
        throw CArchiveException(CArchiveException::genericException, m_nOffset);

    // Read into a text of its own, so that an error leaves text as it was.
    CString result;
    WCHAR* units = result.GetBufferSetLength(static_cast<int>(length));
    BYTE chunk[kBufferSize];
    for (DWORD done = 0; done < length;) {
        // One chunk holds 2048 two-byte units or 4096 single bytes, so a unit is never split
        // between chunks.
        const DWORD n = std::min<DWORD>(length - done, static_cast<DWORD>(sizeof chunk / width));
        Read(chunk, static_cast<UINT>(n * width));
        for (DWORD i = 0; i < n; ++i)
            units[done + i] = unicode ? static_cast<WCHAR>(chunk[2 * i] | (chunk[2 * i + 1] << 8))
                                      : Windows1252ToUtf16(chunk[i]);
        done += n;
    }
    text = std::move(result);
    return *this;
}
