/*
 * Moves bytes to and from a POSIX descriptor, or a block of memory behind the same interface, and
 * raises CFileException when opening, reading, writing, flushing or closing a descriptor fails.
 * The constructor opens the descriptor, Read and Write work at its current position, and Close or
 * the destructor gives it up; m_hFile is -1 while nothing is open. CMemFile leaves it at -1 and
 * keeps its own bytes and position.
 */
#include "platform/file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static CFileException::Cause CauseOf(int osError)
{
    switch (osError) {
    case ENOENT:
    case ENOTDIR:
        return CFileException::fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return CFileException::accessDenied;
    case ENOSPC:
    case EDQUOT:
        return CFileException::diskFull;
    default:
        return CFileException::genericException;
    }
}

CString CFileException::GetErrorMessage() const
{
    CString message = m_strFileName;
    message += u": ";
    message += CString::FromUtf8(m_lOsError != 0 ? std::strerror(m_lOsError) : "unexpected end of file");
    return message;
}

CFile::CFile(const CString& fileName, UINT openFlags) : m_strFileName(fileName)
{
    int flags = O_CLOEXEC;
    if (openFlags & modeReadWrite)
        flags |= O_RDWR;
    else if (openFlags & modeWrite)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (openFlags & modeCreate)
        flags |= O_CREAT | O_TRUNC;
    m_hFile = ::open(fileName.ToUtf8().c_str(), flags, 0666);
    if (m_hFile < 0)
        ThrowOsError(errno);
    struct stat info {};
    // A folder can be opened for reading, so it is refused here. Close comes first because the
    // destructor does not run when a constructor throws.
    if (::fstat(m_hFile, &info) == 0 && S_ISDIR(info.st_mode)) {
        Close();
        ThrowOsError(EISDIR);
    }
}

// A failed close goes unreported here; call Close first to learn of it.
CFile::~CFile()
{
    if (m_hFile >= 0)
        ::close(m_hFile);
}

void CFile::ThrowOsError(int osError) const
{
    throw CFileException(CauseOf(osError), m_strFileName, osError);
}

UINT CFile::Read(void* buffer, UINT count)
{
    auto* out = static_cast<char*>(buffer);
    UINT done = 0;
    // Short reads are continued, so an answer below count means the end of the file.
    while (done < count) {
        const ssize_t n = ::read(m_hFile, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowOsError(errno);
        }
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    const auto* in = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_hFile, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowOsError(errno);
        }
        done += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::GetPosition() const
{
    const off_t position = ::lseek(m_hFile, 0, SEEK_CUR);
    return position < 0 ? 0 : static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const
{
    struct stat info {};
    if (::fstat(m_hFile, &info) != 0)
        return 0;
    return static_cast<ULONGLONG>(info.st_size);
}

void CFile::Flush()
{
    // fsync answers EINVAL for a descriptor that cannot be synced, such as a pipe; that is no
    // failure here.
    if (m_hFile >= 0 && ::fsync(m_hFile) != 0 && errno != EINVAL)
        ThrowOsError(errno);
}

void CFile::Close()
{
    if (m_hFile < 0)
        return;
    const int handle = m_hFile;
    // Cleared before closing, so that the destructor does not close the same number again, even
    // when this throws.
    m_hFile = -1;
    if (::close(handle) != 0 && errno != EINTR)
        ThrowOsError(errno);
}

CMemFile::CMemFile(const void* data, size_t size)
    : m_bytes(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size)
{
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // Read and Write both keep m_nPosition within the size, so the subtraction cannot wrap.
    const size_t n = std::min<size_t>(count, m_bytes.size() - m_nPosition);
    if (n > 0)
        std::memcpy(buffer, m_bytes.data() + m_nPosition, n);
    m_nPosition += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    // At position 8 of 10 bytes, writing 5 overwrites 2 and makes the size 13.
    if (m_nPosition + count > m_bytes.size())
        m_bytes.resize(m_nPosition + count);
    std::memcpy(m_bytes.data() + m_nPosition, buffer, count);
    m_nPosition += count;
}
