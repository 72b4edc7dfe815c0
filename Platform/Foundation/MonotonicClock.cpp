/*
 * Reads CLOCK_MONOTONIC and folds seconds and nanoseconds into one 64-bit count: 2 s and 5 ns give
 * 2000000005.
 */
#include "Foundation/MonotonicClock.h"

#include <ctime>

namespace Foundation {

std::uint64_t monotonicNanoseconds() noexcept
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(now.tv_nsec);
}

} // namespace Foundation
