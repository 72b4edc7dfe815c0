/*
 * Runs timer sources. A timer is handed to one shared service once it is both scheduled and
 * resumed, in either order. The service's thread sleeps until the earliest armed fire time, and
 * then fireDueTimers takes out what is due. Each firing posts work to the timer's queue that reads
 * the handler when it runs, and a repeating timer is armed again at its first period end after
 * now. Timers are held weakly, so a released timer is dropped when it comes due.
 */
#include "Dispatch/DispatchSourceTimer.h"

#include "Dispatch/StandInClock.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <optional>
#include <thread>
#include <vector>

namespace Dispatch {

namespace {

// The armed timers and the thread that waits for their fire times on the monotonic clock. Under a
// stand-in clock the thread waits for the clock to be advanced, which fires due timers itself.
class TimerService {
public:
    static TimerService& shared()
    {
        // Never destroyed: its detached thread may outlive static destruction.
        static auto* service = new TimerService;
        return *service;
    }

    void arm(std::weak_ptr<DispatchSourceTimer> timer, DispatchTime fireTime)
    {
        {
            std::lock_guard lock(mutex);
            armed.push_back({std::move(timer), fireTime});
            if (!started) {
                started = true;
                // The thread is started once, by the first arm.
                std::thread([this] { serve(); }).detach();
            }
        }
        changed.notify_one();
    }

    // Takes out the timers due by `now`; the rest stay armed.
    std::vector<std::weak_ptr<DispatchSourceTimer>> takeDue(DispatchTime now)
    {
        std::lock_guard lock(mutex);
        std::vector<std::weak_ptr<DispatchSourceTimer>> due;
        std::erase_if(armed, [&](const Armed& entry) {
            if (entry.fireTime > now)
                return false;
            due.push_back(entry.timer);
            return true;
        });
        return due;
    }

private:
    struct Armed {
        std::weak_ptr<DispatchSourceTimer> timer;
        DispatchTime fireTime;
    };

    void serve()
    {
        for (;;) {
            {
                std::unique_lock lock(mutex);
                std::optional<DispatchTime> earliest;
                for (const auto& entry : armed)
                    earliest = earliest ? std::min(*earliest, entry.fireTime) : entry.fireTime;
                if (StandInClock::installed() != nullptr || !earliest) {
                    changed.wait_for(lock, std::chrono::milliseconds(100));
                } else {
                    const std::chrono::steady_clock::time_point until{std::chrono::nanoseconds(earliest->uptimeNanoseconds)};
                    changed.wait_until(lock, until);
                }
            }
            // Fired after the lock is released, because takeDue locks the same mutex.
            if (StandInClock::installed() == nullptr)
                DispatchSourceTimer::fireDueTimers();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Armed> armed;
    bool started = false;
};

} // namespace

std::shared_ptr<DispatchSourceTimer> DispatchSourceTimer::makeTimerSource(DispatchQueue& queue)
{
    return std::make_shared<DispatchSourceTimer>(queue);
}

void DispatchSourceTimer::schedule(DispatchTime deadline, double repeatingSeconds, std::uint64_t)
{
    bool arm = false;
    {
        std::lock_guard lock(mutex);
        nextFire = deadline;
        // A negative or zero interval is stored as 0, meaning fire once; 0.25 seconds becomes
        // 250000000 nanoseconds.
        intervalNanoseconds = static_cast<std::uint64_t>(std::llround(std::max(repeatingSeconds, 0.0) * 1e9));
        scheduled = true;
        // Only a timer that is already resumed is armed here; otherwise resume arms it later with
        // this deadline.
        arm = resumed;
    }
    if (arm)
        TimerService::shared().arm(weak_from_this(), deadline);
}

void DispatchSourceTimer::setEventHandler(std::function<void()> newHandler)
{
    std::lock_guard lock(mutex);
    handler = std::move(newHandler);
}

void DispatchSourceTimer::resume()
{
    std::optional<DispatchTime> fireTime;
    {
        std::lock_guard lock(mutex);
        // Resuming twice does nothing, and a cancelled timer is never armed.
        if (resumed || isCancelled())
            return;
        resumed = true;
        if (scheduled)
            fireTime = nextFire;
    }
    if (fireTime)
        TimerService::shared().arm(weak_from_this(), *fireTime);
}

void DispatchSourceTimer::cancel()
{
    std::lock_guard lock(mutex);
    cancelled.store(true, std::memory_order_release);
    // A cancelled timer stays armed; it is skipped when it comes due.
    handler = nullptr;
}

void DispatchSourceTimer::fireDueTimers()
{
    const DispatchTime now = DispatchTime::now();
    for (const auto& entry : TimerService::shared().takeDue(now)) {
        const auto timer = entry.lock();
        if (!timer || timer->isCancelled())
            continue;
        std::optional<DispatchTime> again;
        {
            std::lock_guard lock(timer->mutex);
            if (timer->intervalNanoseconds > 0) {
                // Periods missed by a late wake-up are skipped, not fired. With nextFire at 1000,
                // an interval of 300 and now at 1700, missed is 2 and the next fire is 1900, the
                // first period end after now.
                const std::uint64_t missed = (now.uptimeNanoseconds - timer->nextFire.uptimeNanoseconds) / timer->intervalNanoseconds;
                timer->nextFire.uptimeNanoseconds += (missed + 1) * timer->intervalNanoseconds;
                again = timer->nextFire;
            }
        }
        // The handler is looked up when the work runs, so a timer cancelled meanwhile stays quiet.
        timer->target.async([weak = std::weak_ptr<DispatchSourceTimer>(timer)] {
            const auto source = weak.lock();
            if (!source)
                return;
            std::function<void()> handler;
            {
                std::lock_guard lock(source->mutex);
                handler = source->handler;
            }
            if (handler && !source->isCancelled())
                handler();
        });
        // A repeating timer goes back into the service at its new time; a one-shot timer is not
        // armed again.
        if (again)
            TimerService::shared().arm(timer, *again);
    }
}

} // namespace Dispatch
