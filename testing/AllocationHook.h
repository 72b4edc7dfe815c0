#pragma once

#include <cstddef>

// For test and fuzz programs: linked into one, this replaces the global operator new and delete,
// so that every allocation through them is counted, the bytes held are known, and an observer can
// look at each allocation before it is made.
namespace AllocationHook {

// Allocations made through operator new so far, on any thread.
std::size_t allocations() noexcept;

// Bytes held now through operator new.
std::size_t bytesHeld() noexcept;

// Called on the allocating thread before each allocation through operator new, with the size
// asked for. It must not allocate; it may end the program. One at a time; nullptr removes it.
using Observer = void (*)(std::size_t size) noexcept;
void observe(Observer observer) noexcept;

// Counts the allocations made through operator new, on any thread, while it lives.
class Counter {
public:
    Counter() noexcept;
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    // Allocations since construction.
    std::size_t count() const noexcept;

private:
    std::size_t startCount;
};

} // namespace AllocationHook
