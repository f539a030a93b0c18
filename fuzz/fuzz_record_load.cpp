// A project record from anywhere: it loads, or ends with end-of-file.
#include "core/sitora_extension.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    halyard::fuzz::UseOffscreenQt();
    CSitoraExtension object;
    CMemFile file(data, size);
    CArchive archive(&file, CArchive::load);
    try {
        object.Serialize(archive);
    } catch (const CArchiveException& error) {
        if (error.m_cause != CArchiveException::endOfFile)
            std::abort();
    }
    return 0;
}
