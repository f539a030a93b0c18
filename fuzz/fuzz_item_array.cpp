// An item array as the clipboard carries it, filled by any program.
#include "core/menu_bar_item.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CMemFile file(data, size);
    CArchive archive(&file, CArchive::load);
    CMenuBarItemArray items;
    try {
        SerializeItemArray(archive, items);
    } catch (const CArchiveException& error) {
        if (error.m_cause != CArchiveException::endOfFile)
            std::abort();
    }
    return 0;
}
