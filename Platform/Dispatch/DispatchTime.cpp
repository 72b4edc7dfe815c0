/*
 * Reads DispatchTime::now() from the installed StandInClock when there is one, otherwise from
 * CLOCK_MONOTONIC, and keeps the installed clock in one process-wide atomic pointer.
 */
#include "Dispatch/DispatchTime.h"

#include "Dispatch/StandInClock.h"

#include <atomic>
#include <ctime>

namespace Dispatch {

namespace {
// Stored with release and loaded with acquire, so a thread that sees the pointer also sees the
// clock it points to fully built.
std::atomic<StandInClock*> standIn{nullptr};
} // namespace

StandInClock* StandInClock::installed() noexcept { return standIn.load(std::memory_order_acquire); }

void StandInClock::install(StandInClock* clock) noexcept { standIn.store(clock, std::memory_order_release); }

DispatchTime DispatchTime::now() noexcept
{
    if (const StandInClock* clock = StandInClock::installed())
        return clock->now();
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    // Whole seconds are scaled to nanoseconds and the nanosecond part added: tv_sec 2 and tv_nsec
    // 5 give 2'000'000'005.
    return {static_cast<std::uint64_t>(time.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(time.tv_nsec)};
}

} // namespace Dispatch
