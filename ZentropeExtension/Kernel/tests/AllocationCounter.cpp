/*
 * Replaces the global operator new and delete with thin malloc and free wrappers that add to a
 * process-wide atomic tally while at least one AllocationCounter is alive. Each counter takes a
 * snapshot of the tally when it is constructed and reports the growth since then. Because the
 * tally is shared, every live counter sees allocations from all threads, including those made
 * while another counter is active.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Grows only while activeCounters is above zero, so allocations made by test setup before any
// counter exists are not counted.
std::atomic<std::size_t> allocations{0};
std::atomic<int> activeCounters{0};

void* allocate(std::size_t size) noexcept
{
    // Relaxed ordering is enough because the value is a tally that count() reads later; no other
    // data depends on it.
    if (activeCounters.load(std::memory_order_relaxed) > 0)
        allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request is raised to one byte so that malloc's possible null for size 0 is not
    // taken as out of memory.
    return std::malloc(size > 0 ? size : 1);
}

void* allocateOrThrow(std::size_t size)
{
    if (void* memory = allocate(size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

// Every plain form of operator new and delete is replaced, so that each allocation is released by
// its own counterpart (the sanitizers check that).
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

// The snapshot is taken before this counter is registered, so the count starts at zero.
AllocationCounter::AllocationCounter() noexcept
    : startCount(allocations.load())
{
    activeCounters.fetch_add(1);
}

AllocationCounter::~AllocationCounter()
{
    activeCounters.fetch_sub(1);
}

std::size_t AllocationCounter::count() const noexcept
{
    // The difference includes allocations counted on behalf of other live counters.
    return allocations.load() - startCount;
}
