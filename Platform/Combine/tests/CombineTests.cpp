/*
 * Drives the Combine operators (map, compactMap, merge, receiveOn) and the key-value observing
 * publisher from passthrough subjects into sinks or a hand-written subscriber. Each test sends
 * values and completions by hand, then checks what arrived, in what order, and when delivery
 * stops. The receiveOn tests rely on deliveries waiting on the main run loop until it is drained.
 */
#include "Combine/KeyValueObservingPublisher.h"
#include "Combine/Operators.h"
#include "Combine/PassthroughSubject.h"
#include "Combine/Sink.h"

#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Combine {
namespace {

using Subject = PassthroughSubject<int, Never>;

// The error that FailingSubject completions carry; the merge failure test reads its reason back.
struct Failure {
    std::string reason;
};
using FailingSubject = PassthroughSubject<int, Failure>;

// A subscriber that takes one value at a time, asking for the next only when told to.
struct Stepper : Subscriber<int, Never> {
    // Keeps the subscription so the test can ask for more or cancel later, and starts with a
    // demand of exactly one.
    void receive(std::shared_ptr<Subscription> given) override
    {
        subscription = given;
        subscription->request(Subscribers::Demand::max(1));
    }
    Subscribers::Demand receive(int value) override
    {
        values.push_back(value);
        // Adds no demand, so after each delivered value nothing more arrives until request is
        // called again.
        return Subscribers::Demand::none();
    }
    void receive(Subscribers::Completion<Never>) override {}

    std::shared_ptr<Subscription> subscription;
    std::vector<int> values;
};

// Runs the main run loop for no time, so that deliveries already scheduled there by receiveOn take
// place.
void drainMainRunLoop() { Foundation::RunLoop::main().runFor(0); }

TEST(Combine, mapsEachValueAndStopsDeliveringOnceCancelled)
{
    const auto subject = std::make_shared<Subject>();
    std::vector<std::string> seen;
    // Each value is doubled and turned into text: 1 gives "2", 21 gives "42"; the 3 sent after
    // cancel never reaches the sink.
    auto cancellable = sink(*map(subject, [](int value) { return std::to_string(value * 2); }),
                            [&](std::string value) { seen.push_back(value); });
    subject->send(1);
    subject->send(21);
    cancellable.cancel();
    subject->send(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "42"}));
}

TEST(Combine, compactMapDropsWhatItCannotTransformWithoutSpendingTheDemand)
{
    const auto subject = std::make_shared<Subject>();
    // Odd values map to nullopt and are dropped; 8 becomes 4, 10 becomes 5, 12 becomes 6.
    const auto evensHalved = compactMap(subject, [](int value) -> std::optional<int> {
        return value % 2 == 0 ? std::optional(value / 2) : std::nullopt;
    });
    const auto stepper = std::make_shared<Stepper>();
    evensHalved->receive(stepper);
    subject->send(1);
    subject->send(3);
    subject->send(8);
    subject->send(10);
    EXPECT_EQ(stepper->values, std::vector<int>{4}) << "the odd values asked for one more each; 10 found no demand left";
    // A fresh demand of one lets the next even value through: 12 halved to 6.
    stepper->subscription->request(Subscribers::Demand::max(1));
    subject->send(12);
    EXPECT_EQ(stepper->values, (std::vector<int>{4, 6}));
    stepper->subscription->cancel();
}

TEST(Combine, mergeInterleavesBothAndFinishesOnlyWhenBothHave)
{
    const auto a = std::make_shared<Subject>();
    const auto b = std::make_shared<Subject>();
    std::vector<int> seen;
    bool finished = false;
    auto cancellable = sink(*merge(a, b), [&](int value) { seen.push_back(value); },
                            [&](Subscribers::Completion<Never>) { finished = true; });
    a->send(1);
    b->send(2);
    a->send(3);
    // One side finishing does not end the merge; the completion waits until b has finished too.
    a->send(Subscribers::Completion<Never>::finished());
    EXPECT_FALSE(finished);
    b->send(4);
    b->send(Subscribers::Completion<Never>::finished());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(finished);
}

TEST(Combine, mergeFailsAtTheFirstFailureAndLetsGoOfTheOtherSide)
{
    const auto a = std::make_shared<FailingSubject>();
    const auto b = std::make_shared<FailingSubject>();
    std::vector<int> seen;
    std::optional<std::string> failure;
    auto cancellable = sink(*merge(a, b), [&](int value) { seen.push_back(value); },
                            [&](Subscribers::Completion<Failure> completion) {
                                if (completion.failure)
                                    failure = completion.failure->reason;
                            });
    // A failure from a ends the merged stream at once, so the 5 that b sends afterwards is not
    // seen.
    a->send(Subscribers::Completion<Failure>{Failure{"broken"}});
    b->send(5);
    EXPECT_EQ(failure, "broken");
    EXPECT_TRUE(seen.empty());
}

TEST(Combine, receiveOnDeliversOnALaterTurnOfTheRunLoopInOrder)
{
    const auto subject = std::make_shared<Subject>();
    std::vector<int> seen;
    bool finished = false;
    // Values and the completion are moved onto the main run loop rather than delivered inside
    // send.
    auto cancellable = sink(*receiveOn(subject, Foundation::RunLoop::main()), [&](int value) { seen.push_back(value); },
                            [&](Subscribers::Completion<Never>) { finished = true; });
    subject->send(1);
    subject->send(2);
    subject->send(Subscribers::Completion<Never>::finished());
    EXPECT_TRUE(seen.empty()) << "nothing arrives in the same turn";
    drainMainRunLoop();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(finished);
}

TEST(Combine, receiveOnDropsWhatWasOnItsWayOnceTheSubscriberCancelsOrIsGone)
{
    const auto subject = std::make_shared<Subject>();
    std::vector<int> seen;
    // This sink is cancelled explicitly, while the inner one ends when it goes out of scope at the
    // closing brace; neither gets the queued 1 or 2, and the inner one would have recorded 101.
    auto cancelled = sink(*receiveOn(subject, Foundation::RunLoop::main()), [&](int value) { seen.push_back(value); });
    {
        auto released = sink(*receiveOn(subject, Foundation::RunLoop::main()), [&](int value) { seen.push_back(100 + value); });
        subject->send(1);
    }
    subject->send(2);
    cancelled.cancel();
    drainMainRunLoop();
    EXPECT_TRUE(seen.empty());
}

// A one-shot subscriber lets go of its subscription as it receives, while the value is still
// being handed over.
TEST(Combine, receiveOnDeliversToASubscriberThatCancelsAsItReceives)
{
    const auto subject = std::make_shared<Subject>();
    std::vector<int> seen;
    // Held in an optional so the closure can reset it, dropping the AnyCancellable while its own
    // value is still being delivered.
    std::optional<AnyCancellable> once;
    once = sink(*receiveOn(subject, Foundation::RunLoop::main()), [&](int value) {
        seen.push_back(value);
        once.reset();
    });
    subject->send(1);
    subject->send(2);
    drainMainRunLoop();
    // Only 1 arrives: resetting the cancellable during that delivery stops the 2 already queued.
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(Combine, keyValueObservationSendsTheInitialValueThenEachChange)
{
    int property = 7;
    const auto didChange = std::make_shared<Subject>();
    const auto set = [&](int value) {
        property = value;
        didChange->send(value);
    };
    struct Row {
        bool initial;
        bool changes;
        std::vector<int> expected;
    };
    // Each row says whether the value at subscription is sent and whether changes are; with both,
    // 7 comes at subscription, then 8, and the 9 set after cancel is never seen.
    for (const Row& row : {Row{true, true, {7, 8}}, Row{false, true, {8}}, Row{true, false, {7}}}) {
        SCOPED_TRACE(testing::Message() << "initial " << row.initial << ", changes " << row.changes);
        // Reset for each row, since the previous row left the property at 9.
        property = 7;
        std::vector<int> seen;
        // Reads the current value through the closure and learns of changes from didChange.
        KeyValueObservingPublisher<int> observed([&] { return property; }, didChange, row.initial, row.changes);
        auto cancellable = sink(observed, [&](int value) { seen.push_back(value); });
        set(8);
        cancellable.cancel();
        set(9);
        EXPECT_EQ(seen, row.expected);
    }
}

} // namespace
} // namespace Combine
