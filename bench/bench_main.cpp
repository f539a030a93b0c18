// The benchmark program. Without arguments beyond Google Benchmark's own it
// times every workload. More modes serve bench/report.py:
//   halyard_bench --list              name, bytes per run and what they are
//   halyard_bench --probe NAME [RUNS] prepares NAME, runs it once to warm
//                                     up, then RUNS times (default 3) inside
//                                     halyard_probe_runs, the one function
//                                     that callgrind is told to count
//   halyard_bench --write-site FILE FOLDERS
//                                     writes a site-structure file of that
//                                     many folders of 50 pages
//   halyard_bench --write-record FILE HEADERS LINKS
//                                     writes a project file whose menu has
//                                     HEADERS headers of LINKS links
//   halyard_bench --peak NAME         prepares NAME, runs it once and prints
//                                     how far the run raised the process's
//                                     peak resident memory above what it
//                                     held before, in bytes
#include "bench/large_menu.h"
#include "bench/site_text.h"
#include "bench/workload.h"

#include <benchmark/benchmark.h>


#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using halyard::bench::Workload;
using halyard::bench::WorkloadEntry;
using halyard::bench::Workloads;

extern "C" [[gnu::noinline]] void halyard_probe_runs(Workload* workload, int runs)
{
    for (int i = 0; i < runs; ++i)
        workload->Run();
}

namespace {

// Google Benchmark calls a benchmark's function once per repetition and
// more while it settles the iteration count; the prepared workload is kept
// for as long as the same benchmark is asked for, and only one is alive.
Workload& Prepared(const WorkloadEntry& entry)
{
    static const WorkloadEntry* s_pEntry = nullptr;
    static std::unique_ptr<Workload> s_workload;
    if (s_pEntry != &entry) {
        s_workload.reset();
        s_workload = entry.make();
        s_pEntry = &entry;
    }
    return *s_workload;
}

const WorkloadEntry* Find(const char* name)
{
    for (const WorkloadEntry& entry : Workloads())
        if (entry.name == name)
            return &entry;
    return nullptr;
}

int List()
{
    for (const WorkloadEntry& entry : Workloads()) {
        auto workload = entry.make();
        std::printf("%s\t%zu\t%s\n", entry.name.c_str(), workload->Bytes(), entry.bytes.c_str());
    }
    return 0;
}

int Probe(const char* name, int runs)
{
    const WorkloadEntry* entry = Find(name);
    if (entry == nullptr) {
        std::fprintf(stderr, "halyard_bench: no workload named %s\n", name);
        return 2;
    }
    auto workload = entry->make();
    workload->Run();
    halyard_probe_runs(workload.get(), runs);
    std::printf("{\"name\": \"%s\", \"bytes\": %zu, \"runs\": %d}\n", name, workload->Bytes(), runs);
    return 0;
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"), in bytes.
long long StatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::atoll(line.c_str() + prefix.size()) * 1024;
    }
    return -1;
}

int Peak(const char* name)
{
    const WorkloadEntry* entry = Find(name);
    if (entry == nullptr) {
        std::fprintf(stderr, "halyard_bench: no workload named %s\n", name);
        return 2;
    }
    auto workload = entry->make();
    // Writing 5 resets the peak to what is resident now.
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
    }
    const long long before = StatusBytes("VmRSS");
    workload->Run();
    const long long peak = StatusBytes("VmHWM");
    std::printf("{\"name\": \"%s\", \"bytes\": %zu, \"peak_growth\": %lld}\n", name, workload->Bytes(),
                peak - before);
    return 0;
}

bool WriteFile(const char* path, const void* bytes, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
        std::fprintf(stderr, "halyard_bench: cannot write %s\n", path);
        return false;
    }
    return true;
}

int WriteSite(const char* path, int folders)
{
    const std::string text = halyard::bench::MakeSiteText(folders);
    return WriteFile(path, text.data(), text.size()) ? 0 : 1;
}

int WriteRecord(const char* path, int headers, int links)
{
    CSitoraExtension extension;
    halyard::bench::FillMenu(extension, headers, links);
    const std::vector<BYTE> record = halyard::bench::StoredRecord(extension);
    return WriteFile(path, record.data(), record.size()) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and painting need a Qt platform; none of these runs shows a window.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    if (argc >= 2 && std::strcmp(argv[1], "--list") == 0)
        return List();
    if (argc >= 3 && std::strcmp(argv[1], "--probe") == 0)
        return Probe(argv[2], argc >= 4 ? std::atoi(argv[3]) : 3);
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0)
        return Peak(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--write-site") == 0)
        return WriteSite(argv[2], std::atoi(argv[3]));
    if (argc == 5 && std::strcmp(argv[1], "--write-record") == 0)
        return WriteRecord(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));

    for (const WorkloadEntry& entry : Workloads()) {
        benchmark::RegisterBenchmark(entry.name.c_str(), [&entry](benchmark::State& state) {
            Workload& workload = Prepared(entry);
            for (auto _ : state)
                workload.Run();
            const auto bytes = static_cast<int64_t>(workload.Bytes());
            state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
            state.counters["bytes"] = benchmark::Counter(static_cast<double>(bytes));
            state.SetLabel(entry.bytes);
        })->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
