// Figure 3: the page texts the host asks for on every page preview and
// publish, as bytes produced per second (UTF-16, two bytes a code unit),
// against memcpy of as many bytes.
#include "bench/large_menu.h"
#include "bench/workload.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace halyard::bench {

namespace {

using TextOperation = std::function<CString(CSitoraExtension&)>;

class PageText : public Workload {
public:
    // links 0: the default menu; otherwise headers of ten links each.
    PageText(TextOperation operation, int links) : m_operation(std::move(operation))
    {
        if (links > 0)
            FillMenu(m_extension, (links + 9) / 10, links < 10 ? links : 10);
        m_nBytes = static_cast<std::size_t>(m_operation(m_extension).GetLength()) * sizeof(WCHAR);
    }

    void Run() override
    {
        CString text = m_operation(m_extension);
        benchmark::DoNotOptimize(text.GetString());
    }
    std::size_t Bytes() const override { return m_nBytes; }

private:
    TextOperation m_operation;
    CSitoraExtension m_extension;
    std::size_t m_nBytes = 0;
};

void AddText(const std::string& name, const TextOperation& operation, int links)
{
    AddWorkload("text/" + name, "UTF-16 text produced",
                [operation, links] { return std::make_unique<PageText>(operation, links); });
    AddWorkload("text/memcpy/" + name, "as many bytes copied",
                [operation, links] { return MakeMemcpyWorkload(PageText(operation, links).Bytes()); });
}

[[maybe_unused]] const bool registered = [] {
    AddText("html/default", [](CSitoraExtension& e) { return e.GetHtml(u""); }, 0);
    AddText("css/default", [](CSitoraExtension& e) { return e.GetCSS(); }, 0);
    AddText("breakpoint_css/default", [](CSitoraExtension& e) { return e.GetBreakPointCSS(0, 0, -1, 0); }, 0);
    AddText("ready_script/default", [](CSitoraExtension& e) { return e.GetDocumentReadyScript(); }, 0);
    AddText("header_html/default", [](CSitoraExtension& e) { return e.GetHeaderHtml(); }, 0);
    for (int links : {10, 100, 1000, 10000})
        AddText("html/links/" + std::to_string(links), [](CSitoraExtension& e) { return e.GetHtml(u""); }, links);
    return true;
}();

} // namespace

} // namespace halyard::bench
