#pragma once

#include "Foundation/RunLoopEventSource.h"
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

    // Main thread: runs until stop() is called. Under a stand-in clock time stands still meanwhile.
    void run();
    // Main thread: runs while the clock moves on by `seconds` in `mode` (default or event
    // tracking), then returns; 0 runs what is due now. Under a stand-in clock it returns at once,
    // having moved the clock to each timer's fire time in turn.
    void runFor(TimeInterval seconds, Mode mode = Mode::defaultMode);
    // Main thread: runs in `mode` until the event source has taken an event in, stop() is called
    // or the clock reaches `limit` (none: no limit); returns whether an event was taken in.
    bool runUntilEvent(Mode mode, std::optional<Dispatch::DispatchTime> limit);
    // Any thread: the innermost run(), runFor() or runUntilEvent() returns; without one running,
    // the next returns at once.
    void stop();

    // Main thread: every turn of the loop also serves the source, and the loop waits on it (it is
    // woken by the main queue's work too); null removes it. The source outlives its installation.
    void setEventSource(RunLoopEventSource* source);

    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

private:
    struct ScheduledTimer {
        std::shared_ptr<Timer> timer;
        Mode mode;
    };

    RunLoop() = default;

    // Returns whether it returned because the source took an event in.
    bool runUntil(std::optional<Dispatch::DispatchTime> deadline, Mode mode, bool returnAfterEvent);
    void fireDueTimers(Mode mode);
    std::shared_ptr<Timer> nextTimer(Mode mode, Dispatch::DispatchTime until);
    std::optional<Dispatch::DispatchTime> nextFireDate(Mode mode);

    std::mutex timersMutex_;
    std::vector<ScheduledTimer> timers_;
    std::atomic<bool> stopRequested_{false};
    RunLoopEventSource* source_ = nullptr;
};

} // namespace Foundation
