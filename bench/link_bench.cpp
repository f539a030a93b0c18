// Figure 6: the host's enumeration of every link address (GetURLCount, then
// GetURL for each number), as it does before it publishes, over menus of
// one-link headers loaded from their record, where every header is a step
// of the walk to a link. The numbering is dropped before each run, so that
// a run pays for finding the links as well as for reading them. Beside it,
// a plain walk over the tree that copies every address: what reading that
// much memory costs the machine, and how that grows, whatever the
// numbering does.
#include "bench/large_menu.h"
#include "bench/workload.h"

#include <benchmark/benchmark.h>

namespace halyard::bench {

namespace {

class LinkWorkload : public Workload {
public:
    explicit LinkWorkload(int headers)
    {
        CSitoraExtension source;
        FillMenu(source, headers, 1);
        const std::vector<BYTE> record = StoredRecord(source);
        CMemFile file(record.data(), record.size());
        CArchive archive(&file, CArchive::load);
        m_extension.Serialize(archive);
        const CMenuBarItemArray& items = m_extension.m_items;
        for (INT_PTR i = 0; i < items.GetSize(); ++i)
            m_nBytes += items[i].m_children[0].m_strUrl.View().size() * sizeof(WCHAR);
    }
    std::size_t Bytes() const override { return m_nBytes; }

protected:
    CSitoraExtension m_extension;

private:
    std::size_t m_nBytes = 0;
};

class LinkEnumeration : public LinkWorkload {
public:
    using LinkWorkload::LinkWorkload;
    void Run() override
    {
        m_extension.InvalidateLinkIndex();
        const int count = m_extension.GetURLCount();
        size_t units = 0;
        for (int i = 0; i < count; ++i)
            units += m_extension.GetURL(i).View().size();
        benchmark::DoNotOptimize(units);
    }
};

class LinkWalk : public LinkWorkload {
public:
    using LinkWorkload::LinkWorkload;
    void Run() override
    {
        const CMenuBarItemArray& items = m_extension.m_items;
        size_t units = 0;
        for (INT_PTR i = 0; i < items.GetSize(); ++i)
            for (INT_PTR j = 0; j < items[i].m_children.GetSize(); ++j)
                units += CString(items[i].m_children[j].m_strUrl).View().size();
        benchmark::DoNotOptimize(units);
    }
};

[[maybe_unused]] const bool registered = [] {
    for (int headers : {30000, 300000}) {
        const std::string size = std::to_string(headers);
        AddWorkload("links/enumerate/" + size, "link address bytes read",
                    [headers] { return std::make_unique<LinkEnumeration>(headers); });
        AddWorkload("links/walk/" + size, "link address bytes read",
                    [headers] { return std::make_unique<LinkWalk>(headers); });
    }
    return true;
}();

} // namespace

} // namespace halyard::bench
