#pragma once

#include "Dispatch/DispatchTime.h"

namespace Dispatch {

// A clock that DispatchTime::now() reads in place of the monotonic one while it is installed: a
// test's clock that stands still until it is moved on. Nothing moves it by waiting, so the main run
// loop moves it to the time it would wait for, and timers fire as it moves.
class StandInClock {
public:
    virtual DispatchTime now() const noexcept = 0;
    // Moves the clock forward to `time` (an earlier time leaves it where it is) and fires the
    // dispatch timers that come due.
    virtual void advance(DispatchTime time) noexcept = 0;

    // The installed clock; null while the monotonic clock is read. Install on the main thread,
    // before any other thread reads the clock, and uninstall (null) before the clock goes.
    static StandInClock* installed() noexcept;
    static void install(StandInClock* clock) noexcept;

protected:
    StandInClock() = default;
    ~StandInClock() = default;
};

} // namespace Dispatch
