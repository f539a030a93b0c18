// The host's project archive: a buffered stream of little-endian primitives
// over a CFile, with the library's encodings of counts and strings. A file
// held in memory is read in place rather than through the buffer. A read
// past the end raises CArchiveException with cause endOfFile and the offset
// at which the bytes ran out.
#pragma once

#include "platform/cstring.h"
#include "platform/file.h"
#include "platform/short_copy.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

class CArchiveException {
public:
    enum Cause { none, genericException, readOnly, endOfFile, writeOnly };

    CArchiveException(Cause cause, ULONGLONG offset) : m_cause(cause), m_nOffset(offset) {}

    Cause m_cause;
    // For endOfFile, the archive's length: where its bytes ran out.
    ULONGLONG m_nOffset;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* file, UINT mode);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    // Stores what is still buffered; errors at this point are lost, so
    // callers that store call Close.
    ~CArchive();

    bool IsLoading() const { return m_bLoading; }
    bool IsStoring() const { return !m_bLoading; }

    void Flush();
    void Close();

    // Bytes not yet read: what the file holds after its position plus what
    // is buffered. Lets readers refuse a count or a length that the rest of
    // the archive cannot hold before they allocate for it.
    ULONGLONG GetRemainingLength() const;
    // Bytes read or written through this archive so far.
    ULONGLONG GetOffset() const { return m_nOffset; }

    // Both take a short way when the bytes fit in what is buffered: records
    // are mostly made of primitives of one to four bytes and short strings.
    void Write(const void* buffer, UINT count)
    {
        if (!m_bLoading && count <= m_nOutRoom - m_nBufferFill) {
            std::memcpy(m_pOut + m_nBufferFill, buffer, count);
            m_nBufferFill += count;
            m_nOffset += count;
            return;
        }
        WriteThroughFile(buffer, count);
    }
    // Reads exactly count bytes or raises endOfFile.
    void Read(void* buffer, UINT count)
    {
        if (m_bLoading && count <= m_nBufferFill - m_nBufferPos) {
            std::memcpy(buffer, m_pIn + m_nBufferPos, count);
            m_nBufferPos += count;
            m_nOffset += count;
            return;
        }
        ReadThroughFile(buffer, count);
    }

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(WORD value);
    CArchive& operator<<(LONG value);
    CArchive& operator<<(DWORD value);
    CArchive& operator<<(const CString& text)
    {
        // A string shorter than 255 code units, the string of nearly every
        // record, goes straight into the buffer when it fits there: the mark
        // FF FE FF, the length byte, then the code units, which in the
        // memory of a little-endian machine already are their bytes.
        if constexpr (std::endian::native == std::endian::little) {
            const size_t length = static_cast<size_t>(text.GetLength());
            const size_t size = 4 + 2 * length;
            if (length < 0xFF && !m_bLoading && size <= m_nOutRoom - m_nBufferFill) {
                BYTE* const out = m_pOut + m_nBufferFill;
                PutShortUnits(out, text.View(), out + size);
                m_nBufferFill += size;
                m_nOffset += size;
                return *this;
            }
        }
        return WriteString(text);
    }

    // Stores the texts in order as operator<< does, then count as
    // WriteCount does: the fields of one record entry. When every text is
    // shorter than 255 code units and the whole entry fits in the buffer,
    // as nearly every entry does, the buffer is checked once for all of it.
    template <class... Texts>
    void WriteTextsAndCount(DWORD count, const Texts&... texts)
    {
        if constexpr (std::endian::native == std::endian::little) {
            // Read before anything is written: a write into the buffer could
            // otherwise be taken to change the texts' lengths.
            const std::u16string_view views[] = {texts.View()...};
            constexpr size_t kTexts = sizeof...(Texts);
            const bool allShort = [&]<size_t... I>(std::index_sequence<I...>) {
                return ((views[I].size() < 0xFF) && ...);
            }(std::make_index_sequence<kTexts>{});
            const size_t size = [&]<size_t... I>(std::index_sequence<I...>) {
                return (size_t{2} + ... + (4 + 2 * views[I].size()));
            }(std::make_index_sequence<kTexts>{});
            // An entry that does not fit behind what is buffered goes into
            // new room.
            if (allShort && count < 0xFFFF && !m_bLoading) {
                if (size > m_nOutRoom - m_nBufferFill)
                    MoveOnToNewRoom(size);
                if (size <= m_nOutRoom - m_nBufferFill) {
                    BYTE* out = m_pOut + m_nBufferFill;
                    const BYTE* const end = out + size;
                    [&]<size_t... I>(std::index_sequence<I...>) {
                        ((out = PutShortUnits(out, views[I], end)), ...);
                    }(std::make_index_sequence<kTexts>{});
                    out[0] = static_cast<BYTE>(count);
                    out[1] = static_cast<BYTE>(count >> 8);
                    m_nBufferFill += size;
                    m_nOffset += size;
                    return;
                }
            }
        }
        (*this << ... << texts);
        WriteCount(count);
    }

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(LONG& value);
    CArchive& operator>>(DWORD& value);
    CArchive& operator>>(CString& text)
    {
        // The same form, read in one look when the whole string is buffered:
        // as a little-endian word the first four bytes are the mark FF FE FF
        // under the length byte.
        if constexpr (std::endian::native == std::endian::little) {
            const size_t buffered = m_nBufferFill - m_nBufferPos;
            if (m_bLoading && buffered >= 4) {
                const BYTE* in = m_pIn + m_nBufferPos;
                std::uint32_t head;
                std::memcpy(&head, in, 4);
                const size_t length = head >> 24;
                const size_t size = 4 + 2 * length;
                if ((head & 0xFFFFFF) == 0xFFFEFF && length < 0xFF && size <= buffered) {
                    AssignUnits(text, in + 4, length);
                    m_nBufferPos += size;
                    m_nOffset += size;
                    return *this;
                }
            }
        }
        return ReadString(text);
    }

    // Below 0xFFFF: two bytes; otherwise 0xFFFF and four bytes.
    void WriteCount(DWORD count);
    DWORD ReadCount()
    {
        // Nearly every count is short and already buffered.
        if (m_bLoading && m_nBufferFill - m_nBufferPos >= 2) {
            const BYTE* in = m_pIn + m_nBufferPos;
            const DWORD count = in[0] | (DWORD{in[1]} << 8);
            if (count != 0xFFFF) {
                m_nBufferPos += 2;
                m_nOffset += 2;
                return count;
            }
        }
        return ReadLongCount();
    }

    [[noreturn]] void ThrowEndOfFile() const;

private:
    static constexpr size_t kReadableBytes = sizeof(WCHAR) * CString::kReadableUnits;

    // Puts the units of a CString shorter than 255 code units at out in the
    // short form (see operator<<) and answers the byte after it. Of a
    // CString, CString::kReadableUnits can always be read: a text that short
    // is copied as one block of that size where the bytes it writes past
    // itself still belong to what is being written, which ends at end, and
    // are written again after it.
    static BYTE* PutShortUnits(BYTE* out, std::u16string_view units, const BYTE* end)
    {
        const std::uint32_t head = 0xFFFEFFu | (static_cast<std::uint32_t>(units.size()) << 24);
        std::memcpy(out, &head, 4);
        if (units.size() <= CString::kReadableUnits && static_cast<size_t>(end - (out + 4)) >= kReadableBytes)
            std::memcpy(out + 4, units.data(), kReadableBytes);
        else
            CopyShortBytes(out + 4, units.data(), 2 * units.size());
        return out + 4 + 2 * units.size();
    }

    // Makes text the length (below 255) code units whose little-endian
    // bytes start at bytes, with at most one allocation and no zero-filling.
    static void AssignUnits(CString& text, const BYTE* bytes, size_t length);

    // Storing: hands what was written to the file, and writes go on into
    // the archive's own buffer.
    void Commit();
    // Storing: Commit, then writes go on into room that the file lends,
    // where it lends at least needed bytes, or into the buffer again.
    void MoveOnToNewRoom(size_t needed);

    DWORD ReadLongCount();
    // Called when every buffered byte is read.
    void RefillBuffer(size_t wanted);
    void WriteThroughFile(const void* buffer, UINT count);
    CArchive& WriteString(const CString& text);
    CArchive& ReadString(CString& text);
    void ReadThroughFile(void* buffer, UINT count);

    CFile* m_pFile;
    bool m_bLoading;
    std::vector<BYTE> m_buffer;
    // When loading, the bytes being read: the buffer, or the bytes that a
    // file held in memory lends.
    const BYTE* m_pIn;
    // When storing, where the bytes are written: the buffer, or room that a
    // file held in memory lends, written in place.
    BYTE* m_pOut;
    size_t m_nOutRoom;
    bool m_bRoomLent = false;
    size_t m_nBufferPos = 0;  // next byte to read, when loading
    size_t m_nBufferFill = 0; // bytes in the buffer (or lent)
    ULONGLONG m_nOffset = 0;
    bool m_bClosed = false;
};
