/*
 * Checks two main-thread helpers on the real main run loop. ReceiveOnMainThread is tested through
 * Delivery, which links a PassthroughSubject to a Recorder: a value sent on the main thread
 * arrives within the send, a value sent from another thread waits for a later main turn, and a
 * cancel drops whatever is still queued. UIEventThrottler is driven under a VirtualClock, and
 * ActionLog records which action ran at which clock reading so the test can compare exact
 * nanosecond times.
 */
#include "Lintel/Extensions/ReceiveOnMainThread.h"
#include "Lintel/Extensions/UIEventThrottler.h"

#include "Combine/PassthroughSubject.h"
#include "Dispatch/testing/VirtualClock.h"
#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <string>
#include <thread>

namespace Lintel {
namespace {

using Subject = Combine::PassthroughSubject<int, Combine::Never>;

// Records what reaches it and on which thread; asks for everything.
struct Recorder : Combine::Subscriber<int, Combine::Never> {
    void receive(std::shared_ptr<Combine::Subscription> newSubscription) override
    {
        subscription = newSubscription;
        // Demand is unlimited from the start, so later values never need more demand and
        // receive(int) can return none.
        subscription->request(Combine::Subscribers::Demand::unlimited());
    }
    Combine::Subscribers::Demand receive(int input) override
    {
        values.push_back(input);
        // Stays false once any single value lands off the main thread.
        allOnMain = allOnMain && Foundation::Thread::isMainThread();
        return Combine::Subscribers::Demand::none();
    }
    void receive(Combine::Subscribers::Completion<Combine::Never>) override
    {
        finished = true;
        // Dropping the subscription on completion leaves the Delivery destructor nothing to
        // cancel.
        subscription.reset();
    }

    std::shared_ptr<Combine::Subscription> subscription;
    std::vector<int> values;
    bool finished = false;
    bool allOnMain = true;
};

struct Delivery {
    std::shared_ptr<Subject> subject = std::make_shared<Subject>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();

    Delivery() { Publishers::ReceiveOnMainThread<Subject>(subject).receive(recorder); }
    // Ends the link as a cancellable that goes away does, so that nothing holds on to it.
    ~Delivery()
    {
        if (recorder->subscription)
            recorder->subscription->cancel();
        recorder->subscription.reset();
    }

    void sendFromBackground(int value)
    {
        // Joining means the send has returned before the caller checks, so an empty recorder
        // afterwards shows the delivery was deferred, not still in flight.
        std::thread([this, value] { subject->send(value); }).join();
    }
};

// A zero-length run lets work already queued on the main loop run without waiting for anything
// new.
void pumpMainQueue() { Foundation::RunLoop::main().runFor(0); }

TEST(ReceiveOnMainThread, aValueSentOnTheMainThreadArrivesDuringTheSend)
{
    Delivery delivery;
    delivery.subject->send(1);
    EXPECT_EQ(delivery.recorder->values, (std::vector<int>{1}));
    delivery.subject->send(Combine::Subscribers::Completion<Combine::Never>::finished());
    EXPECT_TRUE(delivery.recorder->finished);
}

TEST(ReceiveOnMainThread, aValueSentElsewhereArrivesOnALaterMainTurn)
{
    Delivery delivery;
    delivery.sendFromBackground(2);
    EXPECT_TRUE(delivery.recorder->values.empty());
    pumpMainQueue();
    EXPECT_EQ(delivery.recorder->values, (std::vector<int>{2}));
    EXPECT_TRUE(delivery.recorder->allOnMain);
}

TEST(ReceiveOnMainThread, aValueOnItsWayIsDroppedAfterCancel)
{
    Delivery delivery;
    delivery.sendFromBackground(3);
    // Cancelled while the value 3 is still queued for the main thread.
    delivery.recorder->subscription->cancel();
    pumpMainQueue();
    EXPECT_TRUE(delivery.recorder->values.empty());
    // Even a main-thread send, which would otherwise arrive during the send, is ignored after the
    // cancel.
    delivery.subject->send(4);
    EXPECT_TRUE(delivery.recorder->values.empty());
}

// Collects the actions that ran, with the clock reading they ran at, from any thread.
class ActionLog {
public:
    std::function<void()> action(std::string name)
    {
        // The closure captures this, so the log must outlive every pending action; log is declared
        // before the throttler, which is therefore destroyed first.
        return [this, name] {
            // Throttled actions may run on any thread, so appends are guarded and every waiter is
            // woken on each one.
            std::lock_guard lock(mutex);
            entries.emplace_back(name, Dispatch::DispatchTime::now().uptimeNanoseconds);
            changed.notify_all();
        };
    }

    // The first `count` entries, waiting for them as long as 30 seconds (a sanitizer build on a
    // busy machine).
    std::vector<std::pair<std::string, std::uint64_t>> first(std::size_t count)
    {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] { return entries.size() >= count; }))
            << "fewer than " << count << " deliveries came";
        // Returns every entry recorded so far, which can be more than count.
        return entries;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::string, std::uint64_t>> entries;
};

TEST(UIEventThrottler, aSecondCallWithinTheIntervalReplacesTheFirstAndRepeats)
{
    // The exact nanosecond expectations below rely on this clock being in effect for the whole
    // test.
    const Dispatch::VirtualClock clock;
    ActionLog log;
    UIEventThrottler throttler(1.0);
    const auto start = Dispatch::DispatchTime::now().uptimeNanoseconds;
    throttler.throttle(log.action("first"));
    Foundation::RunLoop::main().runFor(0.5);
    // Called 0.5 s after "first", inside the 1 s interval, so "first" is replaced and never runs.
    throttler.throttle(log.action("second"));
    Foundation::RunLoop::main().runFor(0.9);
    Foundation::RunLoop::main().runFor(0.1);
    using Entries = std::vector<std::pair<std::string, std::uint64_t>>;
    // Trace: "second" was throttled at 0.5 s and runs one interval later, at 1.5 s; "first" never
    // appears.
    EXPECT_EQ(log.first(1), (Entries{{"second", start + 1'500'000'000}}));
    // With no new call the last action runs again one interval later, at 2.5 s.
    Foundation::RunLoop::main().runFor(1.0);
    EXPECT_EQ(log.first(2), (Entries{{"second", start + 1'500'000'000}, {"second", start + 2'500'000'000}}));
    throttler.cancel();
    // After cancel nothing repeats through 5.5 s, so the log holds only two entries when "third"
    // is throttled at 5.5 s and runs at 6.5 s.
    Foundation::RunLoop::main().runFor(3.0);
    throttler.throttle(log.action("third"));
    Foundation::RunLoop::main().runFor(1.0);
    EXPECT_EQ(log.first(3).back(), (std::pair<std::string, std::uint64_t>{"third", start + 6'500'000'000}));
    EXPECT_EQ(log.first(3).size(), 3u);
}

} // namespace
} // namespace Lintel
