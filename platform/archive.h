// The host's project archive: a buffered stream of little-endian primitives
// over a CFile, with the library's encodings of counts and strings. A read
// past the end raises CArchiveException with cause endOfFile and the offset
// at which the bytes ran out.
#pragma once

#include "platform/cstring.h"
#include "platform/file.h"

#include <bit>
#include <cstring>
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
        if (!m_bLoading && count <= m_buffer.size() - m_nBufferFill) {
            std::memcpy(m_buffer.data() + m_nBufferFill, buffer, count);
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
            std::memcpy(buffer, m_buffer.data() + m_nBufferPos, count);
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
            if (length < 0xFF && !m_bLoading && size <= m_buffer.size() - m_nBufferFill) {
                BYTE* out = m_buffer.data() + m_nBufferFill;
                out[0] = 0xFF;
                out[1] = 0xFE;
                out[2] = 0xFF;
                out[3] = static_cast<BYTE>(length);
                CopyShort(out + 4, text.GetString(), 2 * length);
                m_nBufferFill += size;
                m_nOffset += size;
                return *this;
            }
        }
        return WriteString(text);
    }

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(LONG& value);
    CArchive& operator>>(DWORD& value);
    CArchive& operator>>(CString& text)
    {
        // The same form, read in one look when the whole string is buffered.
        if constexpr (std::endian::native == std::endian::little) {
            const BYTE* in = m_buffer.data() + m_nBufferPos;
            const size_t buffered = m_nBufferFill - m_nBufferPos;
            if (m_bLoading && buffered >= 4 && in[0] == 0xFF && in[1] == 0xFE && in[2] == 0xFF && in[3] < 0xFF &&
                4 + 2 * size_t{in[3]} <= buffered) {
                const int length = in[3];
                CopyShort(text.GetBufferSetLength(length), in + 4, 2 * static_cast<size_t>(length));
                m_nBufferPos += 4 + 2 * static_cast<size_t>(length);
                m_nOffset += 4 + 2 * static_cast<ULONGLONG>(length);
                return *this;
            }
        }
        return ReadString(text);
    }

    // Below 0xFFFF: two bytes; otherwise 0xFFFF and four bytes.
    void WriteCount(DWORD count);
    DWORD ReadCount();

    [[noreturn]] void ThrowEndOfFile() const;

private:
    // Copies the few bytes of a short string. Knowing them to be fewer than
    // 512, the compiler would copy them with a string instruction, which is
    // slow to start on many processors; pieces of sixteen bytes are not.
    static void CopyShort(void* to, const void* from, size_t count)
    {
        auto* out = static_cast<BYTE*>(to);
        const auto* in = static_cast<const BYTE*>(from);
        for (; count >= 16; count -= 16, out += 16, in += 16)
            std::memcpy(out, in, 16);
        if (count >= 8) {
            std::memcpy(out, in, 8);
            count -= 8, out += 8, in += 8;
        }
        if (count >= 4) {
            std::memcpy(out, in, 4);
            count -= 4, out += 4, in += 4;
        }
        if (count >= 2) {
            std::memcpy(out, in, 2);
            count -= 2, out += 2, in += 2;
        }
        if (count != 0)
            *out = *in;
    }

    void FillBuffer(size_t wanted);
    void WriteThroughFile(const void* buffer, UINT count);
    CArchive& WriteString(const CString& text);
    CArchive& ReadString(CString& text);
    void ReadThroughFile(void* buffer, UINT count);

    CFile* m_pFile;
    bool m_bLoading;
    std::vector<BYTE> m_buffer;
    size_t m_nBufferPos = 0;  // next byte to read, when loading
    size_t m_nBufferFill = 0; // bytes in the buffer
    ULONGLONG m_nOffset = 0;
    bool m_bClosed = false;
};
