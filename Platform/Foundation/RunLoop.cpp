/*
 * Drives the main thread's loop. Each turn runs the main queue's waiting work, fires the timers
 * due in the current mode and serves the event source if one is installed, then decides whether to
 * return, turn again or sleep. Timers live in a mutex-guarded list that any thread may add to, and
 * adding one or requesting a stop wakes the main queue so a sleeping loop notices. The sleep lasts
 * until the earliest of the next timer, the caller's deadline and the source's requested turn.
 * With a StandInClock installed, the loop moves that clock or waits on the queue instead.
 */
#include "Foundation/RunLoop.h"

#include "Foundation/MainActor.h"

#include "Dispatch/DispatchQueue.h"
#include "Dispatch/StandInClock.h"
#include "Dispatch/MainQueue.h"

#include <algorithm>
#include <cmath>

namespace Foundation {

namespace {

bool firesIn(RunLoop::Mode timerMode, RunLoop::Mode runMode)
{
    return timerMode == RunLoop::Mode::common || timerMode == runMode;
}

} // namespace

RunLoop& RunLoop::main() noexcept
{
    // The loop is allocated and never destroyed, so it is still usable by other static objects
    // during exit.
    static auto* loop = new RunLoop;
    return *loop;
}

void RunLoop::add(std::shared_ptr<Timer> timer, Mode mode)
{
    {
        std::lock_guard lock(timersMutex_);
        timers_.push_back({std::move(timer), mode});
    }
    // The wake lets a sleeping loop recompute its wake time with the new timer included.
    Dispatch::MainQueue::shared().wake();
}

void RunLoop::perform(std::function<void()> block)
{
    Dispatch::DispatchQueue::main().async(std::move(block));
}

void RunLoop::run()
{
    runUntil(std::nullopt, Mode::defaultMode, false);
}

void RunLoop::runFor(TimeInterval seconds, Mode mode)
{
    // Negative intervals count as zero; 0.25 seconds becomes 250,000,000 nanoseconds added to now.
    const auto nanoseconds = static_cast<std::uint64_t>(std::llround(std::max(seconds, 0.0) * 1e9));
    runUntil(Dispatch::DispatchTime{Dispatch::DispatchTime::now().uptimeNanoseconds + nanoseconds}, mode, false);
}

bool RunLoop::runUntilEvent(Mode mode, std::optional<Dispatch::DispatchTime> limit)
{
    return runUntil(limit, mode, true);
}

void RunLoop::stop()
{
    stopRequested_.store(true, std::memory_order_release);
    Dispatch::MainQueue::shared().wake();
}

void RunLoop::setEventSource(RunLoopEventSource* source)
{
    MainActor::assertIsolated("Foundation/RunLoop");
    source_ = source;
    if (source)
        Dispatch::MainQueue::shared().setWaker([source] { source->wake(); });
    else
        Dispatch::MainQueue::shared().setWaker({});
}

bool RunLoop::runUntil(std::optional<Dispatch::DispatchTime> deadline, Mode mode, bool returnAfterEvent)
{
    MainActor::assertIsolated("Foundation/RunLoop");
    auto& queue = Dispatch::MainQueue::shared();
    for (;;) {
        queue.runQueued();
        fireDueTimers(mode);
        const RunLoopEventSource::Service service = source_ ? source_->serve() : RunLoopEventSource::Service{};
        // The stop flag is checked only after a full turn. exchange clears it, so one stop() ends
        // exactly one run.
        if (stopRequested_.exchange(false, std::memory_order_acq_rel))
            return false;
        if (service.tookEvent && returnAfterEvent)
            return true;
        // The loop turns again at once while events or queued work keep coming, so the deadline is
        // checked only once a turn finds nothing more to do.
        if (service.tookEvent || queue.hasQueued())
            continue;
        if (deadline && Dispatch::DispatchTime::now() >= *deadline)
            return false;
        // The loop sleeps until the earliest of the next timer, the deadline and the source's next
        // turn. With those at 5, 20 and 10 ms from now, it wakes at 5 ms. If all three are absent,
        // it waits with no limit.
        auto wakeAt = nextFireDate(mode);
        for (const auto& limit : {deadline, service.nextTurn})
            if (limit)
                wakeAt = wakeAt ? std::min(*wakeAt, *limit) : *limit;
        // Under a StandInClock with a deadline, wakeAt is set because the deadline is among its
        // limits, and the clock jumps there instead of time passing.
        if (const Dispatch::StandInClock* clock = Dispatch::StandInClock::installed(); clock && deadline)
            clock->advance(*wakeAt);
        else if (clock)
            queue.wait(std::nullopt);
        else if (source_)
            source_->wait(wakeAt);
        else
            queue.wait(wakeAt);
    }
}

void RunLoop::fireDueTimers(Mode mode)
{
    // One at a time, earliest first, so that a block that adds or invalidates timers is seen by
    // the next pick; only those due as the turn began, so that a block that takes longer than its
    // timer's interval (a frame drawn slowly) lets the events and the display have the next turn.
    const auto turnBegan = Dispatch::DispatchTime::now();
    for (;;) {
        auto timer = nextTimer(mode, turnBegan);
        if (!timer)
            return;
        timer->fire(Dispatch::DispatchTime::now());
    }
}

std::shared_ptr<Timer> RunLoop::nextTimer(Mode mode, Dispatch::DispatchTime until)
{
    std::lock_guard lock(timersMutex_);
    // Invalidated timers are dropped here, which is where the loop releases its hold on them.
    std::erase_if(timers_, [](const ScheduledTimer& scheduled) { return !scheduled.timer->isValid(); });
    const ScheduledTimer* earliest = nullptr;
    for (const auto& scheduled : timers_) {
        if (firesIn(scheduled.mode, mode) && scheduled.timer->fireDate() <= until
            && (!earliest || scheduled.timer->fireDate() < earliest->timer->fireDate()))
            earliest = &scheduled;
    }
    // The shared_ptr keeps the timer alive after the lock is released. fire() runs outside the
    // lock, so its block can call add() without deadlocking on timersMutex_. On equal fire dates
    // the timer added first wins.
    return earliest ? earliest->timer : nullptr;
}

std::optional<Dispatch::DispatchTime> RunLoop::nextFireDate(Mode mode)
{
    std::lock_guard lock(timersMutex_);
    std::optional<Dispatch::DispatchTime> earliest;
    for (const auto& scheduled : timers_) {
        // Invalid timers are skipped but not removed; nextTimer removes them.
        if (scheduled.timer->isValid() && firesIn(scheduled.mode, mode))
            earliest = earliest ? std::min(*earliest, scheduled.timer->fireDate()) : scheduled.timer->fireDate();
    }
    return earliest;
}

} // namespace Foundation
