// A file that hands out its bytes at most a few at a time, as a pipe or a
// slow disk may.
#pragma once

#include "platform/file.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace halyard::test {

class PieceFile : public CFile {
public:
    PieceFile(std::vector<BYTE> bytes, UINT piece) : m_bytes(std::move(bytes)), m_nPiece(piece) {}

    UINT Read(void* buffer, UINT count) override
    {
        const size_t n = std::min({size_t{count}, size_t{m_nPiece}, m_bytes.size() - m_nPosition});
        if (n > 0)
            std::memcpy(buffer, m_bytes.data() + m_nPosition, n);
        m_nPosition += n;
        return static_cast<UINT>(n);
    }
    void Write(const void*, UINT) override {}
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return m_bytes.size(); }
    void Flush() override {}
    void Close() override {}

private:
    std::vector<BYTE> m_bytes;
    UINT m_nPiece;
    size_t m_nPosition = 0;
};

} // namespace halyard::test
