/*
 * Turns records into bytes and back for comparison in tests. Fixture text is parsed into bytes,
 * objects pass through an archive over a memory file, and RecordWriter builds records by hand. Its
 * integers and strings all come down to Byte, low byte first, and each call returns the writer so
 * that calls chain.
 */
#include "support/record_bytes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace halyard::test {

Bytes ReadHexFixture(const std::string& relativePath)
{
    const std::string path = std::string(HALYARD_FIXTURES) + "/" + relativePath;
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open fixture " + path);
    Bytes bytes;
    std::string line;
    while (std::getline(in, line)) {
        // Without a "#", find gives npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        while (words >> word)
            bytes.push_back(static_cast<BYTE>(std::stoul(word, nullptr, 16)));
    }
    return bytes;
}

Bytes StoreObject(CSitoraExtension& object)
{
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    object.Serialize(archive);
    archive.Close();
    return file.GetBytes();
}

void LoadObject(CSitoraExtension& object, const Bytes& bytes)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive archive(&file, CArchive::load);
    object.Serialize(archive);
}

RecordWriter& RecordWriter::Byte(BYTE b)
{
    m_bytes.push_back(b);
    return *this;
}

RecordWriter& RecordWriter::Word(WORD w)
{
    return Byte(static_cast<BYTE>(w)).Byte(static_cast<BYTE>(w >> 8));
}

RecordWriter& RecordWriter::Dword(DWORD d)
{
    // Low word first: 0x12345678 is stored as 78 56 34 12.
    return Word(static_cast<WORD>(d)).Word(static_cast<WORD>(d >> 16));
}

RecordWriter& RecordWriter::String(const CString& text)
{
    const DWORD length = static_cast<DWORD>(text.GetLength());
    // The mark comes out as FF FE FF; "AB" continues with 02 41 00 42 00.
    Byte(0xFF).Word(0xFFFE);
    // Each length form is escaped by the largest value of the one before: 254 is FE, 255 is FF FF
    // 00, and 65534 needs the long form because 0xFFFE is already the mark.
    if (length < 0xFF)
        Byte(static_cast<BYTE>(length));
    else if (length < 0xFFFE)
        Byte(0xFF).Word(static_cast<WORD>(length));
    else
        Byte(0xFF).Word(0xFFFF).Dword(length);
    for (int i = 0; i < text.GetLength(); ++i)
        Word(text.GetAt(i));
    return *this;
}

RecordWriter& RecordWriter::Append(const Bytes& more)
{
    m_bytes.insert(m_bytes.end(), more.begin(), more.end());
    return *this;
}

} // namespace halyard::test
