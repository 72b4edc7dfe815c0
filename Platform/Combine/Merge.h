/*
 * Gives each subscriber one Shared state plus two Side subscribers, one per upstream, with indexes
 * 0 and 1. Each Side reports its subscription, values and completion to Shared under its index.
 * Shared is the subscription the downstream sees, and it is handed over only once both upstreams
 * have attached. Requests and cancels fan out to whichever upstream subscriptions are held. A
 * mutex guards the downstream, the subscriptions and the finished flags, and calls to other
 * objects are made after it is released.
 */
#pragma once

#include "Combine/Publisher.h"

#include <memory>
#include <concepts>
#include <mutex>
#include <vector>

namespace Combine {

// Publishes the values of both upstreams as they come. It finishes once both have finished, and
// fails as soon as either fails, cancelling the other. The downstream's demand goes to each.
template <class A, class B>
    requires std::same_as<typename A::Output, typename B::Output> && std::same_as<typename A::Failure, typename B::Failure>
class Merge : public Publisher<typename A::Output, typename A::Failure> {
public:
    using Output = typename A::Output;
    using Failure = typename A::Failure;

    Merge(std::shared_ptr<A> a, std::shared_ptr<B> b) : a(std::move(a)), b(std::move(b)) {}

    void receive(std::shared_ptr<Subscriber<Output, Failure>> subscriber) override
    {
        auto shared = std::make_shared<Shared>(std::move(subscriber));
        a->receive(std::make_shared<Side>(shared, 0));
        b->receive(std::make_shared<Side>(shared, 1));
    }

private:
    // What the two sides share: the downstream and both subscriptions.
    class Shared : public Subscription, public std::enable_shared_from_this<Shared> {
    public:
        explicit Shared(std::shared_ptr<Subscriber<Output, Failure>> downstream) : downstream(std::move(downstream)) {}

        void attach(int side, std::shared_ptr<Subscription> subscription)
        {
            bool both = false;
            {
                std::lock_guard lock(mutex);
                upstream[side] = std::move(subscription);
                // The downstream gets its subscription only on the second attach, so it cannot
                // make a request before both sides can take it.
                both = upstream[0] && upstream[1];
            }
            if (both)
                downstream->receive(std::static_pointer_cast<Subscription>(this->shared_from_this()));
        }
        Subscribers::Demand deliver(Output value)
        {
            // Once cancel or a completion has cleared the downstream, values are dropped and no
            // further demand is asked.
            if (auto target = live())
                return target->receive(std::move(value));
            return Subscribers::Demand::none();
        }
        void complete(int side, Subscribers::Completion<Failure> completion)
        {
            std::shared_ptr<Subscriber<Output, Failure>> target;
            std::shared_ptr<Subscription> other;
            {
                std::lock_guard lock(mutex);
                finished[side] = true;
                // A failure ends the merge at once, but a finish ends it only when both sides have
                // finished. For example, side 0 finishing alone sets its flag and sends nothing.
                if (!completion.isFinished() || (finished[0] && finished[1])) {
                    // Moving the downstream out means the completion is sent at most once and
                    // later values find no target.
                    target = std::move(downstream);
                    if (!completion.isFinished())
                        other = std::move(upstream[1 - side]);
                }
            }
            // Cancel and receive run outside the lock, so calls that re-enter Shared do not block
            // on its non-recursive mutex.
            if (other)
                other->cancel();
            if (target)
                target->receive(completion);
        }

        void request(Subscribers::Demand demand) override
        {
            // The same demand goes to each side, so the downstream may get up to twice what it
            // asked for.
            for (const auto& subscription : subscriptions())
                subscription->request(demand);
        }
        void cancel() override
        {
            {
                std::lock_guard lock(mutex);
                // Clearing the downstream first stops deliveries before the upstreams are
                // cancelled.
                downstream.reset();
            }
            for (const auto& subscription : subscriptions())
                subscription->cancel();
        }

    private:
        std::shared_ptr<Subscriber<Output, Failure>> live()
        {
            std::lock_guard lock(mutex);
            return downstream;
        }
        // Copies the held subscriptions under the lock so callers can iterate without it. A side
        // that has not attached yet is skipped.
        std::vector<std::shared_ptr<Subscription>> subscriptions()
        {
            std::lock_guard lock(mutex);
            std::vector<std::shared_ptr<Subscription>> both;
            for (const auto& subscription : upstream)
                if (subscription)
                    both.push_back(subscription);
            return both;
        }

        std::mutex mutex;
        std::shared_ptr<Subscriber<Output, Failure>> downstream;
        std::shared_ptr<Subscription> upstream[2];
        bool finished[2] = {false, false};
    };

    class Side : public Subscriber<Output, Failure> {
    public:
        Side(std::shared_ptr<Shared> shared, int index) : shared(std::move(shared)), index(index) {}

        void receive(std::shared_ptr<Subscription> subscription) override { shared->attach(index, std::move(subscription)); }
        Subscribers::Demand receive(Output input) override { return shared->deliver(std::move(input)); }
        void receive(Subscribers::Completion<Failure> completion) override { shared->complete(index, completion); }

    private:
        std::shared_ptr<Shared> shared;
        int index;
    };

    std::shared_ptr<A> a;
    std::shared_ptr<B> b;
};

} // namespace Combine
