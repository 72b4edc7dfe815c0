#pragma once

#include "Foundation/Timer.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Foundation {

// The main thread's event loop: it runs the main queue's work and the timers added to it.
class RunLoop {
public:
    // The mode the loop runs in decides which timers fire: those added for that mode and those
    // added for `common`. Main-queue work runs in every mode.
    enum class Mode { defaultMode, eventTracking, common };

    static RunLoop& main() noexcept;

    // Any thread. The loop holds the timer until it is invalidated.
    void add(std::shared_ptr<Timer> timer, Mode mode);
    // Any thread: runs the block on the main thread at the loop's next turn, after the work
    // already waiting there.
    void perform(std::function<void()> block);

    // Main thread: runs until stop() is called. Under a VirtualClock time stands still meanwhile.
    void run();
    // Main thread: runs while the clock moves on by `seconds` in `mode` (default or event
    // tracking), then returns; 0 runs what is due now. Under a VirtualClock it returns at once,
    // having moved the clock to each timer's fire time in turn.
    void runFor(TimeInterval seconds, Mode mode = Mode::defaultMode);
    // Any thread: the innermost run() or runFor() returns; without one running, the next returns
    // at once.
    void stop();

    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

private:
    struct ScheduledTimer {
        std::shared_ptr<Timer> timer;
        Mode mode;
    };

    RunLoop() = default;

    void runUntil(std::optional<Dispatch::DispatchTime> deadline, Mode mode);
    void fireDueTimers(Mode mode);
    std::shared_ptr<Timer> nextTimer(Mode mode, Dispatch::DispatchTime until);
    std::optional<Dispatch::DispatchTime> nextFireDate(Mode mode);

    std::mutex timersMutex_;
    std::vector<ScheduledTimer> timers_;
    std::atomic<bool> stopRequested_{false};
};

} // namespace Foundation
