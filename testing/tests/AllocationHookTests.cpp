/*
 * Checks that the replaced operators count allocations from other threads, track held bytes for
 * each form of operator new, and report each size to an observer until it is removed.
 */
#include "testing/AllocationHook.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <thread>

namespace {

TEST(AllocationHook, countsTheAllocationsOfEveryThread)
{
    std::atomic<bool> start{false};
    // The worker waits for start, so its one allocation falls after the counter is made, while any
    // allocation made in creating the thread falls before it.
    std::thread worker([&start] {
        while (!start.load())
            std::this_thread::yield();
        ::operator delete(::operator new(8));
    });
    const AllocationHook::Counter counter;
    start = true;
    worker.join();
    // Exactly one allocation, the worker's, is expected between the counter's construction and
    // count().
    EXPECT_EQ(counter.count(), 1u);
}

// Each form of operator new holds at least what it asked for, aligned as asked, until its own
// delete releases it.
TEST(AllocationHook, knowsTheBytesHeldByEachFormUntilReleased)
{
    constexpr std::size_t size = 1000;
    constexpr std::size_t wide = 256;
    struct Form {
        const char* name;
        std::size_t alignment;
        void* (*take)();
        void (*release)(void*);
    };
    const Form forms[] = {
        {"plain", alignof(std::max_align_t), [] { return ::operator new(size); }, [](void* m) { ::operator delete(m); }},
        {"array", alignof(std::max_align_t), [] { return ::operator new[](size); }, [](void* m) { ::operator delete[](m); }},
        {"over-aligned", wide, [] { return ::operator new(size, std::align_val_t{wide}); },
         [](void* m) { ::operator delete(m, std::align_val_t{wide}); }},
        {"no-throw", alignof(std::max_align_t), [] { return ::operator new(size, std::nothrow); },
         [](void* m) { ::operator delete(m, std::nothrow); }},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const std::size_t before = AllocationHook::bytesHeld();
        void* memory = form.take();
        // At least size, because held counts the block's usable size, which may exceed the 1000
        // bytes asked for.
        EXPECT_GE(AllocationHook::bytesHeld() - before, size);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % form.alignment, 0u);
        form.release(memory);
        // Back to the starting value, because release subtracts the same usable size that allocate
        // added.
        EXPECT_EQ(AllocationHook::bytesHeld(), before);
    }
}

// Global because the observer is a plain function pointer, so the lambda must capture nothing to
// convert to it.
std::size_t lastSizeSeen = 0;

TEST(AllocationHook, showsEachAllocationToTheObserverUntilRemoved)
{
    AllocationHook::observe([](std::size_t size) noexcept { lastSizeSeen = size; });
    ::operator delete[](::operator new[](123));
    EXPECT_EQ(lastSizeSeen, 123u);
    AllocationHook::observe(nullptr);
    ::operator delete[](::operator new[](45));
    // Still 123: with the observer removed, the 45-byte allocation is not seen.
    EXPECT_EQ(lastSizeSeen, 123u);
}

} // namespace
