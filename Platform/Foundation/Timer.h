#pragma once

#include "Dispatch/DispatchTime.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace Foundation {

// Seconds.
using TimeInterval = double;

// Runs its block on the run loop it is added to, `timeInterval` after its creation and, when it
// repeats, at every further multiple of the interval from then on (fire times that a busy loop
// missed are skipped). Held by std::shared_ptr.
class Timer {
public:
    using Block = std::function<void(Timer&)>;

    // An interval below 0.1 ms counts as 0.1 ms. The timer does nothing until added to a run loop.
    Timer(TimeInterval timeInterval, bool repeats, Block block);

    // Any thread: stops the timer for good; its run loop lets go of it.
    void invalidate() noexcept;
    bool isValid() const noexcept;

private:
    friend class RunLoop;

    Dispatch::DispatchTime fireDate() const noexcept;
    // Main thread: runs the block and moves on to the next fire time after `now`.
    void fire(Dispatch::DispatchTime now);

    const TimeInterval interval_;
    const bool repeats_;
    const Block block_;
    const Dispatch::DispatchTime start_;
    std::uint64_t fireCount_ = 1;
    std::atomic<bool> valid_{true};
};

} // namespace Foundation
