// Figure 1, the module's side: CSiteXml::Parse of the generated site text
// (UTF-16, as the host hands it over), and memcpy of the UTF-16 and of the
// UTF-8 bytes as the machine's limit. Each parse replaces the tree of the
// one before, as SetSiteStructure does; the first reading of a text, into a
// new reader that builds every element afresh, is shown beside it.
#include "bench/site_text.h"
#include "bench/workload.h"
#include "core/site_xml.h"

#include <benchmark/benchmark.h>

namespace halyard::bench {

namespace {

class HalyardSiteParse : public Workload {
public:
    explicit HalyardSiteParse(int folders) : m_text(MakeSiteText(folders, kSitePagesPerFolder).utf16) {}

    void Run() override
    {
        benchmark::DoNotOptimize(m_reader.Parse(m_text.c_str()));
        benchmark::DoNotOptimize(m_reader.m_root.m_childNodes.GetCount());
    }
    std::size_t Bytes() const override { return m_text.size() * sizeof(char16_t); }

private:
    std::u16string m_text;
    CSiteXml m_reader;
};

// A new reader for every text, made and destroyed in the timed part.
class HalyardFirstSiteParse : public Workload {
public:
    explicit HalyardFirstSiteParse(int folders) : m_text(MakeSiteText(folders, kSitePagesPerFolder).utf16) {}

    void Run() override
    {
        CSiteXml reader;
        benchmark::DoNotOptimize(reader.Parse(m_text.c_str()));
        benchmark::DoNotOptimize(reader.m_root.m_childNodes.GetCount());
    }
    std::size_t Bytes() const override { return m_text.size() * sizeof(char16_t); }

private:
    std::u16string m_text;
};

const char kUtf16[] = "UTF-16 site text read";
const char kUtf8[] = "UTF-8 site text read";

[[maybe_unused]] const bool registered = [] {
    for (int folders : {20, 200}) {
        const std::string size = std::to_string(folders);
        AddWorkload("site/halyard/" + size, kUtf16, [folders] { return std::make_unique<HalyardSiteParse>(folders); });
        AddWorkload("site/halyard_first/" + size, kUtf16,
                    [folders] { return std::make_unique<HalyardFirstSiteParse>(folders); });
        AddWorkload("site/memcpy_utf16/" + size, "UTF-16 site text copied", [folders] {
            return MakeMemcpyWorkload(MakeSiteText(folders, kSitePagesPerFolder).utf16.size() * sizeof(char16_t));
        });
        AddWorkload("site/memcpy_utf8/" + size, "UTF-8 site text copied", [folders] {
            return MakeMemcpyWorkload(MakeSiteText(folders, kSitePagesPerFolder).utf8.size());
        });
    }
    return true;
}();

} // namespace

} // namespace halyard::bench
