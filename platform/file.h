// Byte sources and sinks for archives: a file on disk and a block of memory,
// with the host library's names. Failures raise CFileException.
#pragma once

#include "platform/cstring.h"

#include <cstdint>
#include <utility>
#include <vector>

using ULONGLONG = std::uint64_t;

class CFileException {
public:
    enum Cause { none, genericException, fileNotFound, accessDenied, diskFull, endOfFile };

    CFileException(Cause cause, CString fileName, int osError)
        : m_cause(cause), m_strFileName(std::move(fileName)), m_lOsError(osError) {}

    // A sentence that names the file and what the system said.
    CString GetErrorMessage() const;

    Cause m_cause;
    CString m_strFileName;
    int m_lOsError;
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
    };

    CFile() = default;
    // Opens the file or raises CFileException.
    CFile(const CString& fileName, UINT openFlags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void Flush();
    virtual void Close();

protected:
    [[noreturn]] void ThrowOsError(int osError) const;

    int m_hFile = -1;
    CString m_strFileName;
};

// A file held in memory: either an empty one that grows as it is written, or
// a copy of given bytes to read from.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    CMemFile(const void* data, size_t size);
    ~CMemFile() override = default;

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return m_bytes.size(); }
    void Flush() override {}
    void Close() override {}

    const std::vector<BYTE>& GetBytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
    size_t m_nPosition = 0;
};
