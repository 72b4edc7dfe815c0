/*
 * Keeps a forward-only reading and a flag telling whether a clock exists, both in file-level
 * atomics, so every instance shares them; advancing the reading also runs the dispatch timer
 * service.
 */
#include "Dispatch/VirtualClock.h"

#include "Dispatch/DispatchSourceTimer.h"

#include <atomic>

namespace Dispatch {

namespace {
std::atomic<bool> active{false};
std::atomic<std::uint64_t> reading{0};
} // namespace

VirtualClock::VirtualClock() noexcept
{
    // The reading is taken before the flag is set, so it starts from whatever clock
    // DispatchTime::now() reads at that moment.
    reading.store(DispatchTime::now().uptimeNanoseconds, std::memory_order_release);
    active.store(true, std::memory_order_release);
}

VirtualClock::~VirtualClock()
{
    active.store(false, std::memory_order_release);
}

bool VirtualClock::isActive() noexcept
{
    return active.load(std::memory_order_acquire);
}

DispatchTime VirtualClock::now() noexcept
{
    return {reading.load(std::memory_order_acquire)};
}

void VirtualClock::advance(DispatchTime time) noexcept
{
    auto current = reading.load(std::memory_order_acquire);
    // A failed compare_exchange reloads `current`; the loop ends once the store succeeds or the
    // reading is already at or past `time`, so the reading never moves back.
    while (current < time.uptimeNanoseconds
           && !reading.compare_exchange_weak(current, time.uptimeNanoseconds, std::memory_order_acq_rel)) {
    }
    // Dispatch timers fire as the clock reaches them, before advance() returns.
    DispatchSourceTimer::fireDueTimers();
}

} // namespace Dispatch
