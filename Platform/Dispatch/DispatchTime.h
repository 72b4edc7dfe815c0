#pragma once

#include <cstdint>

namespace Dispatch {

// A point on the monotonic clock that queues, the run loop and its timers work by. While a
// StandInClock is installed, it reads that clock instead.
struct DispatchTime {
    std::uint64_t uptimeNanoseconds = 0;

    // Any thread.
    static DispatchTime now() noexcept;

    auto operator<=>(const DispatchTime&) const = default;
};

} // namespace Dispatch
