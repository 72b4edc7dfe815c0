#include "fuzz/AllocationMeter.h"

#include "fuzz/Fault.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace Fuzz::AllocationMeter {
namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> baseline{0};
std::atomic<std::size_t> highest{0};
std::atomic<std::size_t> limit{0}; // 0: not armed

void* take(std::size_t size, std::size_t alignment)
{
    if (const std::size_t armed = limit.load(std::memory_order_relaxed); armed != 0) {
        const std::size_t after = held.load(std::memory_order_relaxed) + size;
        if (size > armed || after > armed) {
            char what[160];
            std::snprintf(what, sizeof what, "the input made the program hold more than its budget of %zu bytes (asking for %zu at once)",
                          armed - baseline.load(std::memory_order_relaxed), size);
            Fault::raise(what);
        }
        for (std::size_t seen = highest.load(std::memory_order_relaxed); after > seen && !highest.compare_exchange_weak(seen, after);) {
        }
    }
    void* block = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        block = std::malloc(size == 0 ? 1 : size);
    } else if (posix_memalign(&block, alignment, size == 0 ? 1 : size) != 0) {
        block = nullptr;
    }
    if (block)
        held.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
    return block;
}

void give(void* block) noexcept
{
    if (block) {
        held.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
        std::free(block);
    }
}

void* takeOrThrow(std::size_t size, std::size_t alignment)
{
    void* block = take(size, alignment);
    if (!block)
        throw std::bad_alloc();
    return block;
}

} // namespace

void arm(std::size_t budget)
{
    const std::size_t now = held.load();
    baseline = now;
    highest = now;
    limit = now + std::max<std::size_t>(budget, 1);
}

void disarm() { limit = 0; }

std::size_t peak() { return highest.load() - baseline.load(); }

} // namespace Fuzz::AllocationMeter

using Fuzz::AllocationMeter::give;
using Fuzz::AllocationMeter::takeOrThrow;
using Fuzz::AllocationMeter::take;

void* operator new(std::size_t size) { return takeOrThrow(size, 0); }
void* operator new[](std::size_t size) { return takeOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) { return takeOrThrow(size, std::size_t(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return takeOrThrow(size, std::size_t(alignment)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return take(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return take(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return take(size, std::size_t(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return take(size, std::size_t(alignment));
}
void operator delete(void* block) noexcept { give(block); }
void operator delete[](void* block) noexcept { give(block); }
void operator delete(void* block, std::size_t) noexcept { give(block); }
void operator delete[](void* block, std::size_t) noexcept { give(block); }
void operator delete(void* block, std::align_val_t) noexcept { give(block); }
void operator delete[](void* block, std::align_val_t) noexcept { give(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { give(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { give(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { give(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { give(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { give(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { give(block); }
