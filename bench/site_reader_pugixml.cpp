// Figure 1, the fast DOM reader's side: pugixml's load_buffer with its
// default options on the UTF-8 form of the site text. Each load replaces
// the document of the one before.
#include "bench/site_text.h"
#include "bench/workload.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <iostream>

namespace halyard::bench {

namespace {

class PugixmlSiteParse : public Workload {
public:
    explicit PugixmlSiteParse(int folders) : m_text(MakeSiteText(folders, kSitePagesPerFolder).utf8)
    {
        Run();
        if (m_document.first_child().empty()) {
            std::cerr << "pugixml could not read the site text\n";
            std::abort();
        }
    }

    void Run() override
    {
        const pugi::xml_parse_result result = m_document.load_buffer(m_text.data(), m_text.size());
        benchmark::DoNotOptimize(result.status);
    }
    std::size_t Bytes() const override { return m_text.size(); }

private:
    std::string m_text;
    pugi::xml_document m_document;
};

[[maybe_unused]] const bool registered = [] {
    for (int folders : {20, 200})
        AddWorkload("site/pugixml/" + std::to_string(folders), "UTF-8 site text read",
                    [folders] { return std::make_unique<PugixmlSiteParse>(folders); });
    return true;
}();

} // namespace

} // namespace halyard::bench
