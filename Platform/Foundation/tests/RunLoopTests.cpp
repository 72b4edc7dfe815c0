#include "Foundation/RunLoop.h"
#include "Foundation/Thread.h"

#include "Dispatch/DispatchQueue.h"
#include "Dispatch/VirtualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using Dispatch::DispatchQueue;
using Foundation::RunLoop;
using Foundation::Timer;

TEST(MainQueue, runsItsWorkInOrderOnTheMainThreadWhenTheLoopRuns)
{
    std::vector<std::string> ran;
    bool allOnMain = true;
    auto record = [&](std::string name) {
        return [&, name] {
            ran.push_back(name);
            allOnMain = allOnMain && Foundation::Thread::isMainThread();
        };
    };
    DispatchQueue::main().async(record("first"));
    std::thread([&] { DispatchQueue::main().async(record("from another thread")); }).join();
    DispatchQueue::main().async([&] { DispatchQueue::main().async(record("queued by work")); });
    EXPECT_TRUE(ran.empty());

    RunLoop::main().runFor(0);

    EXPECT_EQ(ran, (std::vector<std::string>{"first", "from another thread", "queued by work"}));
    EXPECT_TRUE(allOnMain);
}

TEST(MainQueue, syncRunsInlineOnTheMainThreadAndWaitsForTheLoopFromAnother)
{
    bool ranInline = false;
    DispatchQueue::main().sync([&] { ranInline = true; });
    EXPECT_TRUE(ranInline);

    bool ranOnMain = false;
    bool returned = false;
    std::thread other([&] {
        DispatchQueue::main().sync([&] { ranOnMain = Foundation::Thread::isMainThread(); });
        returned = true;
        RunLoop::main().stop();
    });
    RunLoop::main().run();
    other.join();
    EXPECT_TRUE(ranOnMain);
    EXPECT_TRUE(returned);
}

TEST(RunLoop, stopBeforeRunMakesTheNextRunReturnAtOnce)
{
    RunLoop::main().stop();
    RunLoop::main().run();
    SUCCEED();
}

TEST(Timer, repeatingFiresExactlyOnEveryIntervalUnderTheVirtualClock)
{
    Dispatch::VirtualClock clock;
    const auto start = Dispatch::DispatchTime::now();
    std::vector<std::uint64_t> firedAt;
    auto timer = std::make_shared<Timer>(1.0 / 60, true, [&](Timer&) {
        firedAt.push_back(Dispatch::DispatchTime::now().uptimeNanoseconds - start.uptimeNanoseconds);
    });
    RunLoop::main().add(timer, RunLoop::Mode::common);

    RunLoop::main().runFor(1.0);
    ASSERT_EQ(firedAt.size(), 60u);
    EXPECT_EQ(firedAt.front(), 16'666'667u);
    EXPECT_EQ(firedAt.back(), 1'000'000'000u);
    EXPECT_EQ(Dispatch::DispatchTime::now().uptimeNanoseconds - start.uptimeNanoseconds, 1'000'000'000u);

    timer->invalidate();
    RunLoop::main().runFor(1.0);
    EXPECT_EQ(firedAt.size(), 60u);
}

TEST(Timer, oneShotFiresOnceAndInvalidatesItself)
{
    Dispatch::VirtualClock clock;
    int fired = 0;
    auto timer = std::make_shared<Timer>(0.5, false, [&](Timer& self) {
        ++fired;
        EXPECT_FALSE(self.isValid());
    });
    RunLoop::main().add(timer, RunLoop::Mode::defaultMode);
    RunLoop::main().runFor(0.499);
    EXPECT_EQ(fired, 0);
    RunLoop::main().runFor(2);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, firesOnlyInTheModesItWasAddedFor)
{
    struct Case {
        const char* name;
        RunLoop::Mode added;
        RunLoop::Mode running;
        bool fires;
    };
    using Mode = RunLoop::Mode;
    const Case cases[] = {
        {"common timer, default run", Mode::common, Mode::defaultMode, true},
        {"common timer, tracking run", Mode::common, Mode::eventTracking, true},
        {"default timer, default run", Mode::defaultMode, Mode::defaultMode, true},
        {"default timer, tracking run", Mode::defaultMode, Mode::eventTracking, false},
        {"tracking timer, default run", Mode::eventTracking, Mode::defaultMode, false},
        {"tracking timer, tracking run", Mode::eventTracking, Mode::eventTracking, true},
    };
    Dispatch::VirtualClock clock;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool fired = false;
        auto timer = std::make_shared<Timer>(0.1, true, [&](Timer&) { fired = true; });
        RunLoop::main().add(timer, c.added);
        RunLoop::main().runFor(0.1, c.running);
        timer->invalidate();
        EXPECT_EQ(fired, c.fires);
    }
}

TEST(Timer, firesOnTheRealClockWhileTheLoopWaits)
{
    int fired = 0;
    auto timer = std::make_shared<Timer>(0.001, true, [&](Timer&) { ++fired; });
    RunLoop::main().add(timer, RunLoop::Mode::defaultMode);
    RunLoop::main().runFor(0.05);
    timer->invalidate();
    EXPECT_GE(fired, 1);
}

TEST(Timer, addedFromAnotherThreadWakesAWaitingLoop)
{
    std::shared_ptr<Timer> timer;
    std::thread other([&] {
        timer = std::make_shared<Timer>(0.001, false, [](Timer&) { RunLoop::main().stop(); });
        RunLoop::main().add(timer, RunLoop::Mode::common);
    });
    RunLoop::main().run();
    other.join();
    EXPECT_FALSE(timer->isValid());
}
