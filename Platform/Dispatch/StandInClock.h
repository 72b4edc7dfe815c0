#pragma once

#include "Dispatch/DispatchTime.h"

namespace Dispatch {

// A clock that DispatchTime::now() reads in place of the monotonic one while it is installed: a
// test's clock that stands still until it is moved on. Nothing moves it by waiting, so the main run
// loop moves it to the time it would wait for, and timers fire as it moves. Its functions stay
// callable for the life of the process, since other threads may be reading it as it is
// uninstalled.
struct StandInClock {
    DispatchTime (*now)() noexcept;
    // Moves the clock forward to `time` (an earlier time leaves it where it is) and fires the
    // dispatch timers that come due.
    void (*advance)(DispatchTime time) noexcept;

    // The installed clock; null while the monotonic clock is read. Install on the main thread,
    // before any other thread reads the clock.
    static const StandInClock* installed() noexcept;
    static void install(const StandInClock* clock) noexcept;
};

} // namespace Dispatch
