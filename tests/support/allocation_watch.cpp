/*
 * Routes global new and delete through malloc and free, keeping shared atomic counters. The guard
 * objects turn a counter's current value into a threshold, and their destructors disable it.
 * Operator new checks both thresholds before it calls malloc.
 */
#include "support/allocation_watch.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace halyard::test {

std::atomic<std::size_t> g_largestAllocation{0};
std::atomic<std::size_t> g_allocationCount{0};
std::atomic<std::size_t> g_allocatedBytes{0};
std::atomic<std::size_t> g_liveBytes{0};

namespace {
// The live bytes past which allocations fail; SIZE_MAX: none.
std::atomic<std::size_t> g_failBeyond{SIZE_MAX};
// The value of g_allocationCount at which an allocation fails; 0: none.
std::atomic<std::size_t> g_failingCount{0};
} // namespace

FailingAllocation::FailingAllocation(std::size_t nth)
{
    // With 10 allocations counted, nth = 1 stores 11, the next call's number.
    g_failingCount = g_allocationCount.load() + nth;
}

FailingAllocation::~FailingAllocation()
{
    g_failingCount = 0;
}

AllocationBudget::AllocationBudget(std::size_t bytes)
{
    g_failBeyond = g_liveBytes.load() + bytes;
}

AllocationBudget::~AllocationBudget()
{
    g_failBeyond = SIZE_MAX;
}

} // namespace halyard::test

#ifndef HALYARD_UNDER_ASAN
void* operator new(std::size_t size)
{
    using namespace halyard::test;
    // A failing call is counted too, so a retry gets a new number.
    if (g_allocationCount.fetch_add(1) + 1 == g_failingCount.load())
        throw std::bad_alloc();
    if (g_liveBytes.load() + size > g_failBeyond.load())
        throw std::bad_alloc();
    g_allocatedBytes.fetch_add(size);
    std::size_t seen = g_largestAllocation.load();
    // A failed exchange reloads seen, so a larger size from another thread is kept.
    while (size > seen && !g_largestAllocation.compare_exchange_weak(seen, size)) {
    }
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    // Uses the block's usable size because delete can read the same figure from the pointer alone.
    g_liveBytes.fetch_add(malloc_usable_size(p));
    return p;
}

void operator delete(void* p) noexcept
{
    if (p != nullptr)
        halyard::test::g_liveBytes.fetch_sub(malloc_usable_size(p));
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}
#endif
