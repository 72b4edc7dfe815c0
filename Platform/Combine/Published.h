#pragma once

#include "Combine/PassthroughSubject.h"

#include <memory>

namespace Combine {

// A value whose publisher (the projected value) gives each new subscriber the current value at
// once, then every value set afterwards. Subscribers are expected to take every value. Main
// thread.
template <class Value>
class Published {
public:
    explicit Published(Value initial) : state(std::make_shared<State>(std::move(initial))) {}

    const Value& wrappedValue() const { return state->value; }
    void setWrappedValue(Value value)
    {
        state->value = std::move(value);
        state->subject->send(state->value);
    }

    std::shared_ptr<Publisher<Value, Never>> projectedValue() const { return std::make_shared<Projection>(state); }

private:
    struct State {
        explicit State(Value value) : value(std::move(value)) {}
        Value value;
        std::shared_ptr<PassthroughSubject<Value, Never>> subject = std::make_shared<PassthroughSubject<Value, Never>>();
    };

    class Projection : public Publisher<Value, Never> {
    public:
        explicit Projection(std::shared_ptr<State> state) : state(std::move(state)) {}

        void receive(std::shared_ptr<Subscriber<Value, Never>> subscriber) override
        {
            state->subject->receive(subscriber);
            subscriber->receive(state->value);
        }

    private:
        std::shared_ptr<State> state;
    };

    std::shared_ptr<State> state;
};

} // namespace Combine
