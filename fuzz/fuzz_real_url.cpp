// Link addresses and publish-folder lists from the host: resolving them and
// writing the markup and head tags never fails, and no address adds a
// double quote of its own to the markup (only the markup's attribute quotes
// are there, as many as for a plain address).
#include "core/sitora_extension.h"
#include "fuzz_input.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    halyard::fuzz::UseOffscreenQt();
    static CSitoraExtension object;
    const std::vector<CString> lines = halyard::fuzz::Lines(halyard::fuzz::Utf16Of(data, size));
    CStringArray folders;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        folders.Add(lines[i]);
    object.SetPublishFolders(folders);
    const CString& url = lines.back();
    object.GetRealURL(url);
    object.SetURL(0, url);
    object.GetHeaderHtml();
    const CString html = object.GetHtml(u"");
    object.SetURL(0, u"x");
    const CString plain = object.GetHtml(u"");
    auto quotes = [](const CString& text) { return std::count(text.View().begin(), text.View().end(), u'"'); };
    if (quotes(html) != quotes(plain))
        std::abort();
    return 0;
}
