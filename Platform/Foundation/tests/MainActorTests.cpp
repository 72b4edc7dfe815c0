/*
 * Checks that MainActor::assertIsolated returns on the main thread and ends the process from any
 * other thread, and that Thread::isMainThread tells the two apart.
 */
#include "Foundation/MainActor.h"
#include "Foundation/Thread.h"

#include <gtest/gtest.h>

#include <thread>

TEST(MainActorDeathTest, stopsOffTheMainThreadCitingTheFileAndLine)
{
    // On the test's main thread this returns, so only the call from the second thread dies.
    Foundation::MainActor::assertIsolated("FestoonCore/AudioParameter");
    EXPECT_DEATH(std::thread([] { Foundation::MainActor::assertIsolated("FestoonCore/AudioParameter"); }).join(),
                 "^Fatal error: called off the main thread: file FestoonCore/AudioParameter, line [0-9]+\n");
}

TEST(Thread, knowsTheMainThreadFromOthers)
{
    EXPECT_TRUE(Foundation::Thread::isMainThread());
    bool onMain = true;
    std::thread([&] { onMain = Foundation::Thread::isMainThread(); }).join();
    EXPECT_FALSE(onMain);
}
