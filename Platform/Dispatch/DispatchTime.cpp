#include "Dispatch/DispatchTime.h"

#include "Dispatch/VirtualClock.h"

#include <ctime>

namespace Dispatch {

DispatchTime DispatchTime::now() noexcept
{
    if (VirtualClock::isActive())
        return VirtualClock::now();
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return {static_cast<std::uint64_t>(time.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(time.tv_nsec)};
}

} // namespace Dispatch
