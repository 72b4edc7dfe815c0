/*
 * Tests NotificationCenter: filtering by name and object, delivery in the order observers were
 * added, and skipping observers removed or released even during a post. It also tests Combine
 * publishers that deliver only while subscribed, including through merge and map and to a
 * subscriber that cancels itself inside its own handler.
 */
#include "Foundation/NotificationCenter.h"

#include "Combine/Operators.h"
#include "Combine/Sink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Foundation {
namespace {

// A minimal AnyObject, so it can serve as an observer or a posted object.
struct Thing : AnyObject {};

TEST(NotificationCenter, deliversByNameAndObjectInTheOrderObserversWereAdded)
{
    NotificationCenter center;
    const auto first = std::make_shared<Thing>();
    const auto second = std::make_shared<Thing>();
    const auto watched = std::make_shared<Thing>();
    const auto other = std::make_shared<Thing>();
    std::vector<std::string> heard;
    center.addObserver(first, [&](const Notification& n) { heard.push_back("first " + n.name); }, "Changed", watched.get());
    // An empty name and a null object match every post.
    center.addObserver(second, [&](const Notification& n) { heard.push_back("second " + n.name); }, "", nullptr);

    center.post("Changed", watched);
    center.post("Changed", other);
    center.post("Moved", watched);
    // first hears only Changed from watched; second hears all three posts, after first on the post
    // they share.
    EXPECT_EQ(heard, (std::vector<std::string>{"first Changed", "second Changed", "second Changed", "second Moved"}));
}

TEST(NotificationCenter, forgetsRemovedAndReleasedObserversEvenInTheMiddleOfAPost)
{
    NotificationCenter center;
    auto remover = std::make_shared<Thing>();
    auto removed = std::make_shared<Thing>();
    auto released = std::make_shared<Thing>();
    int removedCalls = 0;
    int releasedCalls = 0;
    // remover was added first, so during one post it removes removed before removed's turn comes.
    center.addObserver(remover, [&](const Notification&) { center.removeObserver(*removed); }, "Ping", nullptr);
    center.addObserver(removed, [&](const Notification&) { ++removedCalls; }, "Ping", nullptr);
    center.addObserver(released, [&](const Notification&) { ++releasedCalls; }, "Ping", nullptr);
    // Dropping the only shared_ptr releases the observer; the post must then skip it without
    // calling it.
    released.reset();

    center.post("Ping", nullptr);
    EXPECT_EQ(removedCalls, 0) << "removed by an earlier observer of the same post";
    EXPECT_EQ(releasedCalls, 0);

    // A token observer counted into removedCalls: it hears the post before its removal and not the
    // one after, which gives 1.
    const auto token = center.addObserver("Ping", nullptr, [&](const Notification&) { ++removedCalls; });
    center.post("Ping", nullptr);
    center.removeObserver(*token);
    center.post("Ping", nullptr);
    EXPECT_EQ(removedCalls, 1);
}

TEST(NotificationCenter, publishesNotificationsWhileSubscribed)
{
    NotificationCenter center;
    const auto watched = std::make_shared<Thing>();
    std::vector<const AnyObject*> objects;
    const auto publisher = center.publisher("Changed", watched.get());
    auto subscription = Combine::sink(*publisher, [&](Notification n) { objects.push_back(n.object.get()); });
    center.post("Changed", watched);
    // The object differs from the publisher's, so this post is filtered out.
    center.post("Changed", std::make_shared<Thing>());
    subscription.cancel();
    center.post("Changed", watched);
    EXPECT_EQ(objects, std::vector<const AnyObject*>{watched.get()});
}

TEST(NotificationCenter, publishesThroughOperatorsUntilCancelled)
{
    // An operator's inner subscriber is held by nothing but the subscription it is given.
    NotificationCenter center;
    const auto watched = std::make_shared<Thing>();
    std::vector<std::string> names;
    // merge joins both names' publishers and map turns each notification into its name; the whole
    // chain is held only by the subscription.
    const auto merged = Combine::map(Combine::merge(center.publisher("Moved"), center.publisher("Resized")),
                                     [](const Notification& n) { return n.name; });
    auto subscription = Combine::sink(*merged, [&](std::string name) { names.push_back(std::move(name)); });
    center.post("Moved", watched);
    center.post("Resized", watched);
    subscription.cancel();
    center.post("Moved", watched);
    EXPECT_EQ(names, (std::vector<std::string>{"Moved", "Resized"}));
}

// A one-shot subscriber lets go of its subscription as it receives, while the center still
// delivers through it.
TEST(NotificationCenter, publishesToASubscriberThatCancelsAsItReceives)
{
    NotificationCenter center;
    int received = 0;
    // Held in an optional so the handler can destroy the subscription from inside delivery; the
    // second post then reaches no one.
    std::optional<Combine::AnyCancellable> once;
    once = Combine::sink(*center.publisher("Changed"), [&](const Notification&) {
        ++received;
        once.reset();
    });
    center.post("Changed", nullptr);
    center.post("Changed", nullptr);
    EXPECT_EQ(received, 1);
}

} // namespace
} // namespace Foundation
