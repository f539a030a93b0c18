// A site-structure text from the host: any text parses, every element can
// be walked and the tree goes away, whatever its depth.
#include "core/site_walk.h"
#include "core/site_xml.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString text = halyard::fuzz::Utf16Of(data, size);
    CSiteXml reader;
    reader.Parse(text);
    size_t elements = 0;
    WalkSiteTree(
        reader, reader.m_root, [&elements](CSiteNode&, size_t, bool) { ++elements; }, [](CSiteNode&, size_t) {});
    if (elements == 0)
        std::abort(); // the root is always there
    reader.Parse(text); // parsing again replaces the tree
    return 0;
}
