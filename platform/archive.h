// The host's project archive: a buffered stream of little-endian primitives
// over a CFile, with the library's encodings of counts and strings. A read
// past the end raises CArchiveException with cause endOfFile and the offset
// at which the bytes ran out.
#pragma once

#include "platform/cstring.h"
#include "platform/file.h"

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

    bool IsStoring() const { return !m_bLoading; }

    // Storing: hands what is buffered to the file.
    void Flush();
    void Close();

    // Bytes not yet read: what the file holds after its position plus what
    // is buffered. Lets readers refuse a count or a length that the rest of
    // the archive cannot hold before they allocate for it.
    ULONGLONG GetRemainingLength() const;
    // Bytes read or written through this archive so far.
    ULONGLONG GetOffset() const { return m_nOffset; }

    void Write(const void* buffer, UINT count);
    // Reads exactly count bytes or raises endOfFile.
    void Read(void* buffer, UINT count);

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(WORD value);
    CArchive& operator<<(LONG value);
    CArchive& operator<<(DWORD value);
    CArchive& operator<<(const CString& text);

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(LONG& value);
    CArchive& operator>>(DWORD& value);
    CArchive& operator>>(CString& text);

    // Below 0xFFFF: two bytes; otherwise 0xFFFF and four bytes.
    void WriteCount(DWORD count);
    DWORD ReadCount();

    [[noreturn]] void ThrowEndOfFile() const;

private:
    CFile* m_pFile;
    bool m_bLoading;
    std::vector<BYTE> m_buffer;
    size_t m_nBufferPos = 0;  // next byte to read, when loading
    size_t m_nBufferFill = 0; // bytes in the buffer
    ULONGLONG m_nOffset = 0;
    bool m_bClosed = false;
};
