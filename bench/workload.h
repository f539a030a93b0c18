// The measured operations of the benchmarks. Each is prepared once (its
// input generated, its objects built) and then run many times, either under
// Google Benchmark's timer or, for instruction counts, a fixed number of
// times inside halyard_probe_runs (see bench_main.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace halyard::bench {

class Workload {
public:
    virtual ~Workload() = default;
    // One operation: one parse, one store, one page text, one paint.
    virtual void Run() = 0;
    // The bytes one run reads or produces; MB/s and instructions per byte
    // count these.
    virtual std::size_t Bytes() const = 0;
};

using WorkloadFactory = std::function<std::unique_ptr<Workload>()>;

struct WorkloadEntry {
    std::string name;  // "site/halyard/200": figure / who does it / size
    std::string bytes; // what Bytes() counts, in words, for the table
    WorkloadFactory make;
};

// Adds a workload to the list; answers true, so that a file can register
// its workloads from a namespace-scope initialiser.
bool AddWorkload(std::string name, std::string bytes, WorkloadFactory make);

// Every registered workload, in the order of registration.
const std::vector<WorkloadEntry>& Workloads();

// Copies size bytes from a source block to a destination block of its own:
// the machine's limit for any work that reads or writes that many bytes.
std::unique_ptr<Workload> MakeMemcpyWorkload(std::size_t size);

} // namespace halyard::bench
