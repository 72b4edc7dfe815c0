#pragma once

#include <atomic>
#include <functional>

namespace Observation::detail {

// One withObservationTracking() call: what to call on the first change of what it read.
struct Tracking {
    std::function<void()> onChange;
    std::atomic<bool> changed{false};
};

} // namespace Observation::detail
