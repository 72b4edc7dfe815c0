#pragma once

#include <cstddef>

namespace AudioToolbox {

// For tests: counts the heap allocations made through operator new, on any thread, while it lives.
// The library that holds it (AudioToolboxRenderPathGuard) replaces the global operator new to count.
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

} // namespace AudioToolbox
