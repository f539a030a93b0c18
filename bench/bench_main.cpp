// The benchmark program. Without arguments beyond Google Benchmark's own it
// times every workload. Two more modes serve the scripts:
//   halyard_bench --list              name, bytes per run and what they are
//   halyard_bench --probe NAME [RUNS] prepares NAME, runs it once to warm
//                                     up, then RUNS times (default 3) inside
//                                     halyard_probe_runs, the one function
//                                     that callgrind is told to count.
#include "bench/workload.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

} // namespace

int main(int argc, char** argv)
{
    // Fonts and painting need a Qt platform; none of these runs shows a window.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    if (argc >= 2 && std::strcmp(argv[1], "--list") == 0)
        return List();
    if (argc >= 3 && std::strcmp(argv[1], "--probe") == 0)
        return Probe(argv[2], argc >= 4 ? std::atoi(argv[3]) : 3);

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
