// Helpers for tests that look at stored records as bytes.
#pragma once

#include "core/sitora_extension.h"
#include "platform/archive.h"
#include "platform/file.h"

#include <string>
#include <vector>

namespace halyard::test {

using Bytes = std::vector<BYTE>;

// Reads a fixture of hexadecimal byte pairs; "#" starts a comment.
Bytes ReadHexFixture(const std::string& relativePath);

Bytes StoreObject(CSitoraExtension& object);
// Loads bytes into the object; archive errors reach the caller.
void LoadObject(CSitoraExtension& object, const Bytes& bytes);

// Appends primitives in the archive's encodings, for hand-made records.
class RecordWriter {
public:
    RecordWriter& Byte(BYTE b);
    RecordWriter& Word(WORD w);
    RecordWriter& Dword(DWORD d);
    // A string with the UTF-16 mark and the shortest length form.
    RecordWriter& String(const CString& text);
    RecordWriter& Append(const Bytes& more);
    const Bytes& Get() const { return m_bytes; }

private:
    Bytes m_bytes;
};

} // namespace halyard::test
