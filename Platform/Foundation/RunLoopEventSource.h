#pragma once

#include "Dispatch/DispatchTime.h"

#include <optional>

namespace Foundation {

// Events from outside the process that the main run loop waits for together with its queue and
// timers: a display connection's input, for one. Installed on the main run loop, it is served once
// in every turn, and the loop waits on it rather than on the queue alone.
class RunLoopEventSource {
public:
    virtual ~RunLoopEventSource() = default;

    // Main thread: takes in at most one event that has arrived, without waiting, and does what has
    // fallen due (a frame to draw). Returns whether it took an event in, and the time by which it
    // wants its next turn (none: only when something arrives).
    struct Service {
        bool tookEvent = false;
        std::optional<Dispatch::DispatchTime> nextTurn;
    };
    virtual Service serve() = 0;
    // Main thread: blocks until something arrives, wake() is called or the monotonic clock reaches
    // the deadline; without a deadline, until one of the first two.
    virtual void wait(std::optional<Dispatch::DispatchTime> deadline) = 0;
    // Any thread: ends the current or next wait.
    virtual void wake() = 0;
};

} // namespace Foundation
