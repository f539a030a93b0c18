// Figure 2: storing and loading the record of a large menu through
// CSitoraExtension::Serialize over a memory file, as the host does on every
// save and every opening of a project, against memcpy of the record's bytes.
#include "bench/large_menu.h"
#include "bench/workload.h"

#include <benchmark/benchmark.h>

namespace halyard::bench {

namespace {

constexpr int kLinksPerHeader = 100;

// Stores into a memory file. By default the file is rewound for every
// store, so that what is measured is the module's work and the archive's,
// as memcpy into a block it has written before; with freshFile a new memory
// file grows for every store, as a save into a new buffer does, page faults
// and copies of its growth included.
class RecordStore : public Workload {
public:
    RecordStore(int headers, bool freshFile) : m_bFreshFile(freshFile)
    {
        FillMenu(m_extension, headers, kLinksPerHeader);
        m_nBytes = StoredRecord(m_extension).size();
    }

    void Run() override
    {
        if (m_bFreshFile) {
            CMemFile file;
            Store(file);
            benchmark::DoNotOptimize(file.GetBytes().data());
        } else {
            m_file.SeekToBegin();
            Store(m_file);
            benchmark::DoNotOptimize(m_file.GetBytes().data());
        }
    }
    std::size_t Bytes() const override { return m_nBytes; }

private:
    void Store(CMemFile& file)
    {
        CArchive archive(&file, CArchive::store);
        m_extension.Serialize(archive);
        archive.Close();
    }

    CSitoraExtension m_extension;
    std::size_t m_nBytes = 0;
    bool m_bFreshFile;
    CMemFile m_file;
};

class RecordLoad : public Workload {
public:
    explicit RecordLoad(int headers)
    {
        CSitoraExtension source;
        FillMenu(source, headers, kLinksPerHeader);
        const std::vector<BYTE> bytes = StoredRecord(source);
        m_file = std::make_unique<CMemFile>(bytes.data(), bytes.size());
    }

    // Loading replaces the whole menu of the object, as opening does.
    void Run() override
    {
        m_file->SeekToBegin();
        CArchive archive(m_file.get(), CArchive::load);
        m_extension.Serialize(archive);
        benchmark::DoNotOptimize(m_extension.m_items.GetData());
    }
    std::size_t Bytes() const override { return static_cast<std::size_t>(m_file->GetLength()); }

private:
    std::unique_ptr<CMemFile> m_file;
    CSitoraExtension m_extension;
};

std::size_t RecordBytes(int headers)
{
    CSitoraExtension extension;
    FillMenu(extension, headers, kLinksPerHeader);
    return StoredRecord(extension).size();
}

[[maybe_unused]] const bool registered = [] {
    // 1 000 headers are the judged size, and growth is measured from there
    // to 10 000. At 100 headers menu and record fit the processor's caches,
    // and a time ratio from there shows the cache's edge rather than the
    // work's: memcpy of the record itself took 46 times as long at 1 000
    // headers as at 100.
    for (int headers : {1000, 10000}) {
        const std::string size = std::to_string(headers);
        AddWorkload("record/store/" + size, "record bytes written",
                    [headers] { return std::make_unique<RecordStore>(headers, false); });
        if (headers == 1000)
            AddWorkload("record/store_fresh_file/" + size, "record bytes written",
                        [headers] { return std::make_unique<RecordStore>(headers, true); });
        AddWorkload("record/load/" + size, "record bytes read",
                    [headers] { return std::make_unique<RecordLoad>(headers); });
        AddWorkload("record/memcpy/" + size, "record bytes copied",
                    [headers] { return MakeMemcpyWorkload(RecordBytes(headers)); });
    }
    return true;
}();

} // namespace

} // namespace halyard::bench
