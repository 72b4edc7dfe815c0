#pragma once

#include "Dispatch/DispatchTime.h"

namespace Dispatch {

// For tests: while one exists, DispatchTime::now() stands still except when the clock is
// advanced, which the main run loop does as a test runs it through a stretch of time. Timers
// therefore fire at once and exactly on time. Create at most one at a time, on the main thread,
// before any other thread reads the clock.
class VirtualClock {
public:
    // Starts at the current time of the monotonic clock.
    VirtualClock() noexcept;
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    // Moves the clock forward to `time`; an earlier time leaves it where it is.
    static void advance(DispatchTime time) noexcept;
};

} // namespace Dispatch
