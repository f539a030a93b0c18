// The test program's own operator new, which counts what it hands out and
// can be given a budget past which it fails as a full memory would. Under
// AddressSanitizer its allocator watches memory and nothing is replaced:
// kWatchesAllocations is false there and the counters stay zero.
#pragma once

#include "support/sanitizer.h"

#include <atomic>
#include <cstddef>

namespace halyard::test {

#ifdef HALYARD_UNDER_ASAN
inline constexpr bool kWatchesAllocations = false;
#else
inline constexpr bool kWatchesAllocations = true;
#endif

extern std::atomic<std::size_t> g_largestAllocation;
extern std::atomic<std::size_t> g_allocationCount;
extern std::atomic<std::size_t> g_allocatedBytes; // ever handed out
extern std::atomic<std::size_t> g_liveBytes;      // handed out and not freed

// While alive, an allocation fails with std::bad_alloc when the live bytes
// would grow by more than bytes beyond what they were at its start.
class AllocationBudget {
public:
    explicit AllocationBudget(std::size_t bytes);
    ~AllocationBudget();
    AllocationBudget(const AllocationBudget&) = delete;
    AllocationBudget& operator=(const AllocationBudget&) = delete;
};

// While alive, the nth allocation from its start fails with std::bad_alloc,
// and only that one.
class FailingAllocation {
public:
    explicit FailingAllocation(std::size_t nth);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
};

} // namespace halyard::test
