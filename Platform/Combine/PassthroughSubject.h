/*
 * Keeps one Conduit per attached subscriber, holding the subscriber, its outstanding demand and a
 * weak link back to the subject. send walks a copy of the conduit list, and each conduit decides
 * delivery against its own demand. A completion marks the subject finished, empties the list and
 * completes every conduit. Cancelling a conduit drops its subscriber and removes it from the
 * subject.
 */
#pragma once

#include "Combine/Publisher.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Combine {

// A publisher that hands on what it is sent to the subscribers attached at the time, each as far
// as its demand goes (values beyond it are dropped). Any thread.
template <class Output, class Failure>
class PassthroughSubject : public Publisher<Output, Failure>,
                           public std::enable_shared_from_this<PassthroughSubject<Output, Failure>> {
public:
    void receive(std::shared_ptr<Subscriber<Output, Failure>> subscriber) override
    {
        // weak_from_this needs the subject to be owned by a shared_ptr. Otherwise the conduit's
        // link is empty and cancel cannot detach it.
        auto conduit = std::make_shared<Conduit>(this->weak_from_this(), subscriber);
        {
            std::lock_guard lock(mutex);
            // A subscriber that arrives after completion gets nothing at all, not even a
            // subscription.
            if (finished)
                return;
            conduits.push_back(conduit);
        }
        subscriber->receive(conduit);
    }

    void send(const Output& value)
    {
        // Iterates a copy, so a conduit cancelled during delivery does not disturb the loop.
        for (const auto& conduit : attached())
            conduit->deliver(value);
    }

    void send(Subscribers::Completion<Failure> completion)
    {
        std::vector<std::shared_ptr<Conduit>> ending;
        {
            std::lock_guard lock(mutex);
            finished = true;
            // Swapping the list out under the lock means each conduit is completed once and later
            // sends reach no one.
            ending.swap(conduits);
        }
        for (const auto& conduit : ending)
            conduit->complete(completion);
    }

private:
    // One subscriber's subscription.
    class Conduit : public Subscription {
    public:
        Conduit(std::weak_ptr<PassthroughSubject> subject, std::shared_ptr<Subscriber<Output, Failure>> subscriber)
            : subject(std::move(subject)), subscriber(std::move(subscriber))
        {}

        void request(Subscribers::Demand more) override
        {
            std::lock_guard lock(mutex);
            // Demand accumulates across requests until values use it up.
            demand = demand + more;
        }

        void cancel() override
        {
            {
                std::lock_guard lock(mutex);
                subscriber.reset();
            }
            if (const auto owner = subject.lock())
                owner->detach(this);
        }

        void deliver(const Output& value)
        {
            std::shared_ptr<Subscriber<Output, Failure>> target;
            {
                std::lock_guard lock(mutex);
                // With no subscriber left (cancelled or completed) or no demand left, the value is
                // dropped for this conduit.
                if (!subscriber || demand == Subscribers::Demand::none())
                    return;
                if (!demand.isUnlimited())
                    demand = Subscribers::Demand::max(*demand.maxCount() - 1);
                target = subscriber;
            }
            const auto more = target->receive(value);
            // The subscriber's answer is added to what remains, so it can ask for more as it
            // receives.
            request(more);
        }

        void complete(const Subscribers::Completion<Failure>& completion)
        {
            std::shared_ptr<Subscriber<Output, Failure>> target;
            {
                std::lock_guard lock(mutex);
                // Moving the subscriber out makes later deliveries drop their values.
                target = std::move(subscriber);
            }
            if (target)
                target->receive(completion);
        }

    private:
        std::weak_ptr<PassthroughSubject> subject;
        std::mutex mutex;
        std::shared_ptr<Subscriber<Output, Failure>> subscriber;
        Subscribers::Demand demand = Subscribers::Demand::none();
    };

    std::vector<std::shared_ptr<Conduit>> attached()
    {
        std::lock_guard lock(mutex);
        return conduits;
    }

    void detach(const Conduit* conduit)
    {
        std::lock_guard lock(mutex);
        // Removes by identity, so cancelling a conduit that is already gone removes nothing.
        std::erase_if(conduits, [conduit](const std::shared_ptr<Conduit>& known) { return known.get() == conduit; });
    }

    std::mutex mutex;
    std::vector<std::shared_ptr<Conduit>> conduits;
    bool finished = false;
};

} // namespace Combine
