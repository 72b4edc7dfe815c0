#include "Foundation/RunLoop.h"
#include "Foundation/Thread.h"

#include "Dispatch/DispatchQueue.h"
#include "Dispatch/testing/VirtualClock.h"
#include "testing/PollUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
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
    Dispatch::VirtualClock clock;
    const auto start = Dispatch::DispatchTime::now();
    bool fired = false;
    auto timer = std::make_shared<Timer>(0.5, false, [&](Timer&) { fired = true; });
    RunLoop::main().add(timer, RunLoop::Mode::common);

    RunLoop::main().stop();
    RunLoop::main().runFor(1.0);

    // Without the stop the run would take its whole second, firing the timer on the way.
    EXPECT_EQ(Dispatch::DispatchTime::now().uptimeNanoseconds - start.uptimeNanoseconds, 0u);
    EXPECT_FALSE(fired);
    timer->invalidate();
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

namespace {

// Events that arrive by a queue of their own, as a display connection's do: serving one records
// it and queues main-queue work for it, as handling an input event does.
class ScriptedEventSource final : public Foundation::RunLoopEventSource {
public:
    explicit ScriptedEventSource(int events) : waiting(events) {}

    Service serve() override
    {
        std::string name;
        {
            std::lock_guard lock(mutex);
            if (waiting == 0)
                return {};
            name = "event " + std::to_string(++taken);
            --waiting;
        }
        log.push_back(name);
        DispatchQueue::main().async([this, name] { log.push_back("work of " + name); });
        return {true, std::nullopt};
    }
    void wait(std::optional<Dispatch::DispatchTime> deadline) override
    {
        std::unique_lock lock(mutex);
        ++waits;
        const auto ready = [this] { return woken || waiting > 0; };
        if (deadline)
            changed.wait_until(lock, std::chrono::steady_clock::time_point(std::chrono::nanoseconds(deadline->uptimeNanoseconds)), ready);
        else
            changed.wait(lock, ready);
        woken = false;
    }
    void wake() override
    {
        std::lock_guard lock(mutex);
        woken = true;
        changed.notify_one();
    }
    bool hasWaited()
    {
        std::lock_guard lock(mutex);
        return waits > 0;
    }
    void arrive()
    {
        std::lock_guard lock(mutex);
        ++waiting;
        changed.notify_one();
    }

    std::mutex mutex;
    std::condition_variable changed;
    int waiting;
    int taken = 0;
    int waits = 0;
    bool woken = false;
    std::vector<std::string> log;
};

// Installs the source on the main run loop while it lives.
struct InstalledSource {
    explicit InstalledSource(Foundation::RunLoopEventSource& source) { RunLoop::main().setEventSource(&source); }
    ~InstalledSource() { RunLoop::main().setEventSource(nullptr); }
};

} // namespace

TEST(RunLoopEventSource, eachEventGetsATurnOfItsOwnWithTheMainQueueRunAfterIt)
{
    ScriptedEventSource source(3);
    const InstalledSource installed(source);
    RunLoop::main().runFor(0);
    EXPECT_EQ(source.log, (std::vector<std::string>{"event 1", "work of event 1", "event 2", "work of event 2", "event 3",
                                                    "work of event 3"}));
}

// A frame that takes longer to draw than its clock's interval: the timer is due again as soon as
// it has fired, and still each event gets its turn between two firings.
TEST(RunLoopEventSource, aTimerThatOutlastsItsIntervalFiresOncePerTurnAndTheEventsGetTheirs)
{
    ScriptedEventSource source(3);
    const InstalledSource installed(source);
    int frames = 0;
    const auto timer = std::make_shared<Timer>(0.0001, true, [&](Timer& self) {
        source.log.push_back("frame");
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // the slow frame's drawing
        if (++frames == 20)
            self.invalidate();
    });
    RunLoop::main().add(timer, RunLoop::Mode::defaultMode);
    // Due ten times over before the loop runs.
    for (const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(1); std::chrono::steady_clock::now() < due;) {
    }
    RunLoop::main().runFor(0);
    timer->invalidate();
    const auto third = std::ranges::find(source.log, "event 3");
    ASSERT_NE(third, source.log.end());
    EXPECT_LE(std::count(source.log.begin(), third, "frame"), 3) << "the timer kept the loop to itself";
}

TEST(RunLoopEventSource, runUntilEventReturnsOnceAnEventIsTakenInOrAtTheLimit)
{
    ScriptedEventSource source(0);
    const InstalledSource installed(source);
    const auto soon = Dispatch::DispatchTime{Dispatch::DispatchTime::now().uptimeNanoseconds + 20'000'000};
    EXPECT_FALSE(RunLoop::main().runUntilEvent(RunLoop::Mode::defaultMode, soon));

    std::thread other([&] { source.arrive(); });
    EXPECT_TRUE(RunLoop::main().runUntilEvent(RunLoop::Mode::defaultMode, std::nullopt));
    other.join();
    RunLoop::main().runFor(0);
    EXPECT_EQ(source.log, (std::vector<std::string>{"event 1", "work of event 1"}));
}

TEST(RunLoopEventSource, theLoopWaitsOnTheSourceAndWorkFromAnotherThreadWakesIt)
{
    ScriptedEventSource source(0);
    const InstalledSource installed(source);
    std::thread other([&source] {
        // The work comes once the loop waits on the source.
        EXPECT_TRUE(Testing::pollUntil([&source] { return source.hasWaited(); }, 30)) << "the loop did not wait on the source";
        DispatchQueue::main().async([] { RunLoop::main().stop(); });
    });
    RunLoop::main().run();
    other.join();
    // One wait until the work came, perhaps one more for a wake left from before: no spinning.
    EXPECT_GE(source.waits, 1);
    EXPECT_LE(source.waits, 2);
}
