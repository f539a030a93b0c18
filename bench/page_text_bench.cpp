// The page texts the host asks for on every page preview and publish, of a
// menu of headers of ten links: GetHtml, GetCSS, GetBreakPointCSS,
// GetDocumentReadyScript and GetHeaderHtml one after the other, as UTF-16
// bytes produced per second (two bytes a code unit), against memcpy of as
// many bytes.
#include "bench/large_menu.h"
#include "bench/workload.h"

#include <benchmark/benchmark.h>

namespace halyard::bench {

namespace {

// The code units of every page text of the menu.
size_t PageTextUnits(CSitoraExtension& e)
{
    const CString texts[] = {e.GetHtml(u""), e.GetCSS(), e.GetBreakPointCSS(0, 0, -1, 0), e.GetDocumentReadyScript(),
                             e.GetHeaderHtml()};
    size_t units = 0;
    for (const CString& text : texts) {
        benchmark::DoNotOptimize(text.GetString());
        units += static_cast<size_t>(text.GetLength());
    }
    return units;
}

class PageTexts : public Workload {
public:
    explicit PageTexts(int links)
    {
        FillMenu(m_extension, (links + 9) / 10, links < 10 ? links : 10);
        m_nBytes = PageTextUnits(m_extension) * sizeof(WCHAR);
    }

    void Run() override { benchmark::DoNotOptimize(PageTextUnits(m_extension)); }
    std::size_t Bytes() const override { return m_nBytes; }

private:
    CSitoraExtension m_extension;
    std::size_t m_nBytes = 0;
};

[[maybe_unused]] const bool registered = [] {
    for (int links : {100, 1000}) {
        const std::string name = "all/links/" + std::to_string(links);
        AddWorkload("text/" + name, "UTF-16 text produced", [links] { return std::make_unique<PageTexts>(links); });
        AddWorkload("text/memcpy/" + name, "as many bytes copied",
                    [links] { return MakeMemcpyWorkload(PageTexts(links).Bytes()); });
    }
    return true;
}();

} // namespace

} // namespace halyard::bench
