#pragma once

#include <cstddef>

// Counts the heap allocations made through operator new, on any thread, while it lives. The
// test executable replaces the global operator new to make this count.
class AllocationCounter {
public:
    AllocationCounter() noexcept;
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since construction.
    std::size_t count() const noexcept;

private:
    std::size_t startCount;
};
