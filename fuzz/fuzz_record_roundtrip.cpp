// A record that loads stores again, and what it stores loads to the same
// object: both loads store the same bytes.
#include "core/sitora_extension.h"
#include "fuzz_input.h"

#include <vector>

namespace {

bool Load(CSitoraExtension& object, const uint8_t* data, size_t size)
{
    CMemFile file(data, size);
    CArchive archive(&file, CArchive::load);
    try {
        object.Serialize(archive);
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

std::vector<BYTE> Store(CSitoraExtension& object)
{
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    object.Serialize(archive);
    archive.Close();
    return file.GetBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    halyard::fuzz::UseOffscreenQt();
    CSitoraExtension first;
    if (!Load(first, data, size))
        return 0;
    const std::vector<BYTE> stored = Store(first);
    CSitoraExtension second;
    if (!Load(second, stored.data(), stored.size()))
        std::abort();
    if (Store(second) != stored)
        std::abort();
    return 0;
}
