#include "platform/archive.h"

#include "platform/code_page.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {
constexpr size_t kBufferSize = 4096;
constexpr WORD kUnicodeMark = 0xFFFE;

// Code units as bytes, in pieces a UINT count can hold.
void WriteUnits(CArchive& archive, const WCHAR* units, DWORD length)
{
    constexpr DWORD kPiece = 0x40000000;
    for (DWORD done = 0; done < length;) {
        const DWORD n = std::min(length - done, kPiece);
        archive.Write(units + done, static_cast<UINT>(2 * n));
        done += n;
    }
}

void ReadUnits(CArchive& archive, WCHAR* units, DWORD length)
{
    constexpr DWORD kPiece = 0x40000000;
    for (DWORD done = 0; done < length;) {
        const DWORD n = std::min(length - done, kPiece);
        archive.Read(units + done, static_cast<UINT>(2 * n));
        done += n;
    }
}
} // namespace

void CArchive::AssignUnits(CString& text, const BYTE* bytes, size_t length)
{
    // The units are copied bytewise, as the record need not align them.
    // Most texts fit inside the string, where this writes them without a
    // heap block. Emptied first, so that a text that grows copies nothing
    // of what it held.
    text.Empty();
    CopyShortBytes(text.SetLengthForOverwrite(static_cast<int>(length)), bytes, 2 * length);
}

CArchive::CArchive(CFile* file, UINT mode)
    : m_pFile(file), m_bLoading((mode & load) != 0), m_buffer(kBufferSize), m_pIn(m_buffer.data()),
      m_pOut(m_buffer.data()), m_nOutRoom(m_bLoading ? 0 : kBufferSize)
{
}

CArchive::~CArchive()
{
    if (!m_bClosed && !m_bLoading) {
        try {
            Flush();
        } catch (...) {
        }
    }
}

void CArchive::Flush()
{
    if (!m_bLoading)
        Commit();
}

void CArchive::Commit()
{
    if (m_bRoomLent) {
        m_bRoomLent = false;
        m_pOut = m_buffer.data();
        m_nOutRoom = kBufferSize;
        const size_t used = m_nBufferFill;
        m_nBufferFill = 0;
        m_pFile->ReturnRoom(used);
        return;
    }
    if (m_nBufferFill == 0)
        return;
    m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_nBufferFill));
    m_nBufferFill = 0;
}

void CArchive::MoveOnToNewRoom(size_t needed)
{
    Commit();
    // Bytes that a file held in memory already has are overwritten in
    // place: each byte is then copied once, not into the buffer and again
    // into the file.
    const std::span<BYTE> room = m_pFile->LendRoom(kBufferSize);
    if (room.size() >= needed) {
        m_pOut = room.data();
        m_nOutRoom = room.size();
        m_bRoomLent = true;
    } else if (!room.empty()) {
        m_pFile->ReturnRoom(0);
    }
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
    return (length > position ? length - position : 0) + (m_nBufferFill - m_nBufferPos);
}

void CArchive::ThrowEndOfFile() const
{
    // The record ends where the bytes run out, whatever asked for more.
    throw CArchiveException(CArchiveException::endOfFile, m_nOffset + GetRemainingLength());
}

void CArchive::WriteThroughFile(const void* buffer, UINT count)
{
    if (m_bLoading)
        throw CArchiveException(CArchiveException::readOnly, m_nOffset);
    const auto* in = static_cast<const BYTE*>(buffer);
    m_nOffset += count;
    if (count >= kBufferSize) {
        Commit();
        m_pFile->Write(in, count);
        return;
    }
    if (count > m_nOutRoom - m_nBufferFill)
        MoveOnToNewRoom(count);
    std::memcpy(m_pOut + m_nBufferFill, in, count);
    m_nBufferFill += count;
}

void CArchive::RefillBuffer(size_t wanted)
{
    // A file held in memory is read in place, all of what is left of it at
    // once; any other is read into the buffer until the wanted bytes are
    // there or the file ends.
    m_nBufferPos = 0;
    const std::span<const BYTE> lent = m_pFile->LendBytes(SIZE_MAX);
    if (!lent.empty()) {
        m_pIn = lent.data();
        m_nBufferFill = lent.size();
        return;
    }
    m_pIn = m_buffer.data();
    m_nBufferFill = 0;
    while (m_nBufferFill < wanted) {
        const UINT n = m_pFile->Read(m_buffer.data() + m_nBufferFill, static_cast<UINT>(kBufferSize - m_nBufferFill));
        if (n == 0)
            break;
        m_nBufferFill += n;
    }
}

void CArchive::ReadThroughFile(void* buffer, UINT count)
{
    if (!m_bLoading)
        throw CArchiveException(CArchiveException::writeOnly, m_nOffset);
    auto* out = static_cast<BYTE*>(buffer);
    size_t done = 0;
    while (done < count) {
        if (m_nBufferPos == m_nBufferFill) {
            RefillBuffer(std::min<size_t>(count - done, kBufferSize));
            if (m_nBufferFill == 0)
                ThrowEndOfFile();
        }
        const size_t n = std::min(count - done, m_nBufferFill - m_nBufferPos);
        std::memcpy(out + done, m_pIn + m_nBufferPos, n);
        m_nBufferPos += n;
        m_nOffset += n;
        done += n;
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
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF);
        *this << count;
    }
}

DWORD CArchive::ReadLongCount()
{
    WORD shortCount = 0;
    *this >> shortCount;
    if (shortCount != 0xFFFF)
        return shortCount;
    DWORD count = 0;
    *this >> count;
    return count;
}

CArchive& CArchive::WriteString(const CString& text)
{
    // The mark and the length go out in one piece: FF, FE FF (the mark),
    // then the length in its shortest form.
    const DWORD length = static_cast<DWORD>(text.GetLength());
    BYTE header[10] = {0xFF, static_cast<BYTE>(kUnicodeMark), static_cast<BYTE>(kUnicodeMark >> 8)};
    UINT size = 3;
    if (length < 0xFF) {
        header[size++] = static_cast<BYTE>(length);
    } else {
        header[size++] = 0xFF;
        const WORD word = length < 0xFFFE ? static_cast<WORD>(length) : 0xFFFF;
        header[size++] = static_cast<BYTE>(word);
        header[size++] = static_cast<BYTE>(word >> 8);
        if (word == 0xFFFF)
            for (int shift = 0; shift < 32; shift += 8)
                header[size++] = static_cast<BYTE>(length >> shift);
    }
    Write(header, size);

    const WCHAR* units = text.GetString();
    if constexpr (std::endian::native == std::endian::little) {
        // In memory the code units already are their little-endian bytes.
        WriteUnits(*this, units, length);
    } else {
        BYTE chunk[kBufferSize];
        for (DWORD done = 0; done < length;) {
            const DWORD n = std::min<DWORD>(length - done, kBufferSize / 2);
            for (DWORD i = 0; i < n; ++i) {
                chunk[2 * i] = static_cast<BYTE>(units[done + i]);
                chunk[2 * i + 1] = static_cast<BYTE>(units[done + i] >> 8);
            }
            Write(chunk, 2 * n);
            done += n;
        }
    }
    return *this;
}

CArchive& CArchive::ReadString(CString& text)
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
        if (shortLength == 0xFF) {
            length = wordLength;
            if (wordLength == 0xFFFF)
                *this >> length;
        }
    }
    const ULONGLONG bytes = static_cast<ULONGLONG>(length) * (unicode ? 2 : 1);
    if (bytes > m_nBufferFill - m_nBufferPos && bytes > GetRemainingLength())
        ThrowEndOfFile(); // before allocating for a length the rest cannot hold
    if (length > static_cast<DWORD>(INT_MAX)) // longer than any text can be
        throw CArchiveException(CArchiveException::genericException, m_nOffset);
    // Read into a text of its own, so that an error leaves text as it was.
    CString result;
    WCHAR* units = result.SetLengthForOverwrite(static_cast<int>(length));
    if constexpr (std::endian::native == std::endian::little) {
        if (unicode) {
            ReadUnits(*this, units, length);
            text = std::move(result);
            return *this;
        }
    }
    if (unicode) {
        BYTE chunk[kBufferSize];
        for (DWORD done = 0; done < length;) {
            const DWORD n = std::min<DWORD>(length - done, kBufferSize / 2);
            Read(chunk, 2 * n);
            for (DWORD i = 0; i < n; ++i)
                units[done + i] = static_cast<char16_t>(chunk[2 * i] | (chunk[2 * i + 1] << 8));
            done += n;
        }
    } else {
        BYTE chunk[kBufferSize];
        for (DWORD done = 0; done < length;) {
            const DWORD n = std::min<DWORD>(length - done, kBufferSize);
            Read(chunk, n);
            for (DWORD i = 0; i < n; ++i)
                units[done + i] = Windows1252ToUtf16(chunk[i]);
            done += n;
        }
    }
    text = std::move(result);
    return *this;
}
