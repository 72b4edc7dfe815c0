#pragma once

#include "Dispatch/StandInClock.h"

#include <atomic>
#include <cstdint>

namespace Dispatch {

// For tests: while one exists, DispatchTime::now() stands still except when the clock is
// advanced, which the main run loop does as a test runs it through a stretch of time. Timers
// therefore fire at once and exactly on time. Create at most one at a time, on the main thread,
// before any other thread reads the clock.
class VirtualClock final : public StandInClock {
public:
    // Starts at the current time of the monotonic clock.
    VirtualClock() noexcept;
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    DispatchTime now() const noexcept override;
    void advance(DispatchTime time) noexcept override;

private:
    std::atomic<std::uint64_t> reading;
};

} // namespace Dispatch
