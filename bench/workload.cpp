/*
 * Keeps the list of benchmark workloads and supplies the memcpy one. The list holds factories, so
 * registering a workload builds nothing; its input is prepared when the factory is called.
 */
#include "bench/workload.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <utility>

namespace halyard::bench {

namespace {

std::vector<WorkloadEntry>& Registry()
{
    // Built on first call, because registrations run from namespace-scope initialisers in other
    // files, whose order is not fixed.
    static std::vector<WorkloadEntry> entries;
    return entries;
}

class MemcpyWorkload : public Workload {
public:
    // Both blocks are written once here, so that no page is first touched
    // inside the measurement.
    explicit MemcpyWorkload(std::size_t size) : m_source(size, 'x'), m_target(size, '\0') {}

    void Run() override
    {
        std::memcpy(m_target.data(), m_source.data(), m_source.size());
        // Nothing reads the target, so without these two calls the compiler could drop the copy.
        benchmark::DoNotOptimize(m_target.data());
        benchmark::ClobberMemory();
    }
    std::size_t Bytes() const override { return m_source.size(); }

private:
    std::vector<char> m_source;
    std::vector<char> m_target;
};

} // namespace

bool AddWorkload(std::string name, std::string bytes, WorkloadFactory make)
{
    Registry().push_back({std::move(name), std::move(bytes), std::move(make)});
    return true;
}

const std::vector<WorkloadEntry>& Workloads()
{
    return Registry();
}

std::unique_ptr<Workload> MakeMemcpyWorkload(std::size_t size)
{
    return std::make_unique<MemcpyWorkload>(size);
}

} // namespace halyard::bench
