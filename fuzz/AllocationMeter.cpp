/*
 * Holds each input to a heap budget from inside the allocation hook. arm() records what is held
 * now and sets an absolute limit above it. watch() checks each request against that limit before
 * it is served and raises the highest total seen. disarm() sets the limit to 0, so watch() does
 * nothing.
 */
#include "fuzz/AllocationMeter.h"

#include "fuzz/Fault.h"
#include "testing/AllocationHook.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace Fuzz::AllocationMeter {
namespace {

std::atomic<std::size_t> baseline{0};
std::atomic<std::size_t> highest{0};
std::atomic<std::size_t> limit{0}; // 0: not armed

void watch(std::size_t size) noexcept
{
    if (const std::size_t armed = limit.load(std::memory_order_relaxed); armed != 0) {
        const std::size_t after = AllocationHook::bytesHeld() + size;
        // Testing size on its own also catches a request so large that adding it to bytesHeld()
        // would wrap around.
        if (size > armed || after > armed) {
            char what[160];
            std::snprintf(what, sizeof what, "the input made the program hold more than its budget of %zu bytes (asking for %zu at once)",
                          armed - baseline.load(std::memory_order_relaxed), size);
            Fault::raise(what);
        }
        for (std::size_t seen = highest.load(std::memory_order_relaxed); after > seen && !highest.compare_exchange_weak(seen, after);) {
        }
    }
}

} // namespace

void arm(std::size_t budget)
{
    AllocationHook::observe(watch);
    const std::size_t now = AllocationHook::bytesHeld();
    baseline = now;
    highest = now;
    limit = now + std::max<std::size_t>(budget, 1);
}

void disarm() { limit = 0; }

std::size_t peak() { return highest.load() - baseline.load(); }

} // namespace Fuzz::AllocationMeter
