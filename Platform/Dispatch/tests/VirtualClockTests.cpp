/*
 * Checks that a VirtualClock freezes DispatchTime::now() at a start no earlier than the monotonic
 * time, moves only forward and uninstalls itself when destroyed.
 */
#include "Dispatch/testing/VirtualClock.h"

#include <gtest/gtest.h>

using Dispatch::DispatchTime;
using Dispatch::VirtualClock;

TEST(VirtualClock, standsStillAndMovesOnlyForward)
{
    const auto before = DispatchTime::now();
    {
        VirtualClock clock;
        const auto start = DispatchTime::now();
        EXPECT_GE(start, before);
        EXPECT_EQ(DispatchTime::now(), start);

        clock.advance({start.uptimeNanoseconds + 500});
        EXPECT_EQ(DispatchTime::now().uptimeNanoseconds, start.uptimeNanoseconds + 500);
        // Advancing to an earlier time leaves the reading at start + 500.
        clock.advance(start);
        EXPECT_EQ(DispatchTime::now().uptimeNanoseconds, start.uptimeNanoseconds + 500);
    }
    // Once the clock's scope ends, now() reads the monotonic clock again.
    EXPECT_EQ(Dispatch::StandInClock::installed(), nullptr);
    EXPECT_GE(DispatchTime::now(), before);
}
