#pragma once

#include "Combine/AnyCancellable.h"
#include "Combine/Publisher.h"

#include <functional>
#include <memory>
#include <mutex>

namespace Combine {

// A subscriber that takes every value and hands each to a closure, and the completion to another.
template <class Input, class Failure>
class Sink : public Subscriber<Input, Failure> {
public:
    Sink(std::function<void(Subscribers::Completion<Failure>)> receiveCompletion, std::function<void(Input)> receiveValue)
        : receiveCompletion(std::move(receiveCompletion)), receiveValue(std::move(receiveValue))
    {}

    void receive(std::shared_ptr<Subscription> subscription) override
    {
        {
            std::lock_guard lock(mutex);
            upstream = subscription;
        }
        subscription->request(Subscribers::Demand::unlimited());
    }
    Subscribers::Demand receive(Input input) override
    {
        receiveValue(std::move(input));
        return Subscribers::Demand::none();
    }
    void receive(Subscribers::Completion<Failure> completion) override
    {
        if (receiveCompletion)
            receiveCompletion(completion);
    }

    void cancel()
    {
        std::shared_ptr<Subscription> subscription;
        {
            std::lock_guard lock(mutex);
            subscription = std::move(upstream);
        }
        if (subscription)
            subscription->cancel();
    }

private:
    std::function<void(Subscribers::Completion<Failure>)> receiveCompletion;
    std::function<void(Input)> receiveValue;
    std::mutex mutex;
    std::shared_ptr<Subscription> upstream;
};

// Subscribes closures to the publisher: every value to the one, the completion to the other (none:
// ignored). The subscription lasts as long as the returned cancellable.
template <class Upstream>
AnyCancellable sink(Upstream& publisher,
                    std::function<void(typename Upstream::Output)> receiveValue,
                    std::function<void(Subscribers::Completion<typename Upstream::Failure>)> receiveCompletion = nullptr)
{
    using Output = typename Upstream::Output;
    using Failure = typename Upstream::Failure;
    auto subscriber = std::make_shared<Sink<Output, Failure>>(std::move(receiveCompletion), std::move(receiveValue));
    publisher.receive(subscriber);
    return AnyCancellable([subscriber] { subscriber->cancel(); });
}

} // namespace Combine
