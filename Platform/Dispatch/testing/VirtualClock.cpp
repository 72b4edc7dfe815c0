#include "Dispatch/testing/VirtualClock.h"

#include "Dispatch/DispatchSourceTimer.h"
#include "Dispatch/StandInClock.h"

#include <atomic>
#include <cstdint>

namespace Dispatch {

namespace {

std::atomic<std::uint64_t> reading{0};

DispatchTime read() noexcept { return {reading.load(std::memory_order_acquire)}; }

void moveOn(DispatchTime time) noexcept
{
    auto current = reading.load(std::memory_order_acquire);
    while (current < time.uptimeNanoseconds
           && !reading.compare_exchange_weak(current, time.uptimeNanoseconds, std::memory_order_acq_rel)) {
    }
    // Dispatch timers fire as the clock reaches them, before the move returns.
    DispatchSourceTimer::fireDueTimers();
}

const StandInClock virtualClock{read, moveOn};

} // namespace

VirtualClock::VirtualClock() noexcept
{
    reading.store(DispatchTime::now().uptimeNanoseconds, std::memory_order_release);
    StandInClock::install(&virtualClock);
}

VirtualClock::~VirtualClock() { StandInClock::install(nullptr); }

void VirtualClock::advance(DispatchTime time) noexcept { moveOn(time); }

} // namespace Dispatch
