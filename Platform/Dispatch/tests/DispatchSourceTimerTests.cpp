/*
 * Checks against the real monotonic clock that a repeating timer on the global queue fires first
 * no earlier than its deadline and again no earlier than one interval later.
 */
#include "Dispatch/DispatchSourceTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace Dispatch {
namespace {

TEST(DispatchSourceTimer, firesOnItsQueueOnceTheMonotonicClockReachesTheDeadline)
{
    // Shared with the handler, which may still run as the test ends.
    struct Log {
        std::mutex mutex;
        std::condition_variable fired;
        std::vector<DispatchTime> fireTimes;
    };
    const auto log = std::make_shared<Log>();
    const auto timer = DispatchSourceTimer::makeTimerSource(DispatchQueue::global());
    // 20'000'000 ns is 20 ms, the same as the 0.02 s interval given to schedule().
    const DispatchTime deadline{DispatchTime::now().uptimeNanoseconds + 20'000'000};
    timer->schedule(deadline, 0.02, 0);
    timer->setEventHandler([log] {
        std::lock_guard lock(log->mutex);
        log->fireTimes.push_back(DispatchTime::now());
        log->fired.notify_one();
    });
    timer->resume();
    std::unique_lock lock(log->mutex);
    // Waits up to 30 s for two fires; the predicate also covers fires that happened before the
    // wait began and spurious wakeups.
    ASSERT_TRUE(log->fired.wait_for(lock, std::chrono::seconds(30), [&] { return log->fireTimes.size() >= 2; }));
    timer->cancel();
    EXPECT_GE(log->fireTimes[0], deadline);
    // The second fire comes at least one 20 ms interval after the deadline.
    EXPECT_GE(log->fireTimes[1].uptimeNanoseconds, deadline.uptimeNanoseconds + 20'000'000);
}

} // namespace
} // namespace Dispatch
