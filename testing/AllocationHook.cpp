/*
 * Routes every replaceable global operator new and delete through one allocate and one release,
 * which keep two process-wide atomic tallies: the number of allocations asked for, and the usable
 * bytes of the blocks now held. The throwing forms wrap allocate and turn its null into
 * std::bad_alloc, while the nothrow forms pass the null on. An observer is installed by observe
 * with release ordering and read with acquire ordering, and it sees each size before any memory is
 * taken. Counter records the allocation tally when it is made and reports the difference.
 */
#include "testing/AllocationHook.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace AllocationHook {
namespace {

// Counts calls, failed ones included, because allocate counts before it allocates.
std::atomic<std::size_t> made{0};
// Sum of malloc_usable_size over live blocks; using the usable size rather than the size asked for
// lets release subtract exactly what was added without knowing the request.
std::atomic<std::size_t> held{0};
std::atomic<Observer> observer{nullptr};

// An alignment of 0 is the default one, which malloc gives.
void* allocate(std::size_t size, std::size_t alignment = 0) noexcept
{
    // Runs first, so the observer sees the size as asked, 0 included, and may end the program
    // before any memory is taken.
    if (const Observer look = observer.load(std::memory_order_acquire))
        look(size);
    made.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the throwing forms would take for failure; asking for 1
    // byte gives a distinct block instead.
    size = size > 0 ? size : 1;
    void* memory = nullptr;
    // The default 0 and alignments up to alignof(std::max_align_t) are met by malloc; wider ones,
    // such as 256, go to posix_memalign, which reports failure by its return value, so the pointer
    // is set to null explicitly.
    if (alignment <= alignof(std::max_align_t))
        memory = std::malloc(size);
    else if (posix_memalign(&memory, alignment, size) != 0)
        memory = nullptr;
    // Usable size may exceed the request, so held can grow by more than was asked.
    if (memory)
        held.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed);
    return memory;
}

// A null from allocate becomes std::bad_alloc, after the observer has already seen the size and
// the call has been counted.
void* allocateOrThrow(std::size_t size, std::size_t alignment = 0)
{
    if (void* memory = allocate(size, alignment))
        return memory;
    throw std::bad_alloc();
}

// Every delete form lands here; size and alignment arguments are dropped because free releases
// blocks from both malloc and posix_memalign. Null is a no-op and leaves held unchanged.
void release(void* memory) noexcept
{
    if (memory) {
        held.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
        std::free(memory);
    }
}

} // namespace

std::size_t allocations() noexcept { return made.load(); }

std::size_t bytesHeld() noexcept { return held.load(); }

void observe(Observer newObserver) noexcept { observer.store(newObserver, std::memory_order_release); }

Counter::Counter() noexcept : startCount(allocations()) {}

// Unsigned difference of two readings of the global tally, so allocations on other threads during
// the counter's life count too.
std::size_t Counter::count() const noexcept { return allocations() - startCount; }

} // namespace AllocationHook

using AllocationHook::allocate;
using AllocationHook::allocateOrThrow;
using AllocationHook::release;

// Every replaceable form of operator new and delete, over-aligned ones included, is replaced, so
// that each allocation is released by its own counterpart (the sanitizers check that).
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms return allocate's null on failure instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept { release(memory); }
void operator delete[](void* memory) noexcept { release(memory); }
void operator delete(void* memory, std::size_t) noexcept { release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { release(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { release(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { release(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { release(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { release(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { release(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { release(memory); }
