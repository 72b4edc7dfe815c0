#pragma once

#include "Combine/PassthroughSubject.h"

#include <functional>
#include <memory>

namespace Combine {

// Publishes an observed property: its value at once when `initial` is asked for, then each value
// it takes while a subscriber is attached (when `changes` is asked for). The owner of the
// property sends every change through its subject. Main thread.
template <class Value>
class KeyValueObservingPublisher : public Publisher<Value, Never> {
public:
    KeyValueObservingPublisher(std::function<Value()> read, std::shared_ptr<PassthroughSubject<Value, Never>> didChange,
                               bool initial, bool changes)
        : read(std::move(read)), didChange(std::move(didChange)), initial(initial), changes(changes)
    {}

    void receive(std::shared_ptr<Subscriber<Value, Never>> subscriber) override
    {
        if (changes)
            didChange->receive(subscriber);
        else
            subscriber->receive(std::make_shared<Idle>());
        if (initial)
            subscriber->receive(read());
    }

private:
    // The subscription of an observation that delivers no changes.
    struct Idle : Subscription {
        void request(Subscribers::Demand) override {}
        void cancel() override {}
    };

    std::function<Value()> read;
    std::shared_ptr<PassthroughSubject<Value, Never>> didChange;
    bool initial;
    bool changes;
};

} // namespace Combine
