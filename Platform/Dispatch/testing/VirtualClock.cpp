#include "Dispatch/testing/VirtualClock.h"

#include "Dispatch/DispatchSourceTimer.h"

namespace Dispatch {

// The reading is taken in the initializer, before install(this), so now() still reads the
// monotonic clock at that point.
VirtualClock::VirtualClock() noexcept : reading(DispatchTime::now().uptimeNanoseconds) { StandInClock::install(this); }

VirtualClock::~VirtualClock() { StandInClock::install(nullptr); }

DispatchTime VirtualClock::now() const noexcept { return {reading.load(std::memory_order_acquire)}; }

void VirtualClock::advance(DispatchTime time) noexcept
{
    auto current = reading.load(std::memory_order_acquire);
    // compare_exchange_weak reloads `current` on failure; the loop stops when the store succeeds
    // or the reading is already at or past `time`.
    while (current < time.uptimeNanoseconds
           && !reading.compare_exchange_weak(current, time.uptimeNanoseconds, std::memory_order_acq_rel)) {
    }
    // Dispatch timers fire as the clock reaches them, before advance() returns.
    DispatchSourceTimer::fireDueTimers();
}

} // namespace Dispatch
