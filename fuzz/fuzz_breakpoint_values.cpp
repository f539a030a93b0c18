// Breakpoint map values from a loaded record: switching to them and writing
// their rules never fails.
#include "core/sitora_extension.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    halyard::fuzz::UseOffscreenQt();
    static CSitoraExtension object;
    const std::vector<CString> lines = halyard::fuzz::Lines(halyard::fuzz::Utf16Of(data, size));
    int breakpoint = 0;
    for (const CString& value : lines) {
        CString key;
        key.Format(u"%d", breakpoint);
        object.m_breakpointData.SetAt(key, value);
        object.LoadBreakpointData(breakpoint, 0);
        object.GetBreakPointCSS(0, 0, breakpoint, 0);
        ++breakpoint;
    }
    object.m_breakpointData.RemoveAll();
    return 0;
}
