/*
 * Checks that the global queue runs asynchronous items at the same time on worker threads and runs
 * synchronous work inline on the caller.
 */
#include "Dispatch/DispatchQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

using Dispatch::DispatchQueue;

TEST(GlobalQueue, runsItemsConcurrentlyOffTheCallingThread)
{
    // Each item waits for the other, so both finish only if they run at the same time.
    std::promise<void> first;
    std::promise<void> second;
    std::promise<std::thread::id> firstThread;
    // Shared futures are captured by value, so each item holds its own handle to the other's
    // signal.
    auto firstDone = first.get_future().share();
    auto secondDone = second.get_future().share();
    DispatchQueue::global().async([&, secondDone] {
        firstThread.set_value(std::this_thread::get_id());
        first.set_value();
        secondDone.wait();
    });
    DispatchQueue::global().async([&, firstDone] {
        firstDone.wait();
        second.set_value();
    });
    // The ten-second bound turns a queue that runs the items one after the other into a failure
    // instead of a hang.
    ASSERT_EQ(secondDone.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // Read on the test thread after both items have signalled; the first item must have run on a
    // thread other than the caller's.
    EXPECT_NE(firstThread.get_future().get(), std::this_thread::get_id());
}

TEST(GlobalQueue, runsSyncWorkOnTheCallingThread)
{
    std::thread::id ranOn;
    DispatchQueue::global().sync([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
