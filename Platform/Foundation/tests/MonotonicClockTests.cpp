/*
 * Checks that monotonicNanoseconds reads the steady clock in nanoseconds and does not go
 * backwards.
 */
#include "Foundation/MonotonicClock.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(MonotonicClock, countsNanosecondsOfTheSteadyClock)
{
    using std::chrono::nanoseconds;
    const auto before = std::chrono::duration_cast<nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    const std::uint64_t now = Foundation::monotonicNanoseconds();
    const auto after = std::chrono::duration_cast<nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());

    // Two steady_clock reads taken either side of the call bound its value, which shows it is the
    // same clock in the same unit.
    EXPECT_GE(now, static_cast<std::uint64_t>(before.count()));
    EXPECT_LE(now, static_cast<std::uint64_t>(after.count()));
    EXPECT_LE(now, Foundation::monotonicNanoseconds());
}
