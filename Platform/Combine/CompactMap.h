/*
 * For each downstream subscriber, subscribes an Inner to the upstream. Inner forwards the
 * subscription and completion unchanged and runs each value through the optional-returning
 * transform. A value with a result goes downstream, and the demand the downstream returns goes
 * back upstream. A value with no result is answered with a demand of one, so the upstream sends a
 * replacement.
 */
#pragma once

#include "Combine/Publisher.h"

#include <functional>
#include <memory>
#include <optional>

namespace Combine {

// Publishes the transform of each upstream value that has one; values it turns into nothing are
// dropped without using up the downstream's demand.
template <class Upstream, class Output>
class CompactMap : public Publisher<Output, typename Upstream::Failure> {
public:
    using Failure = typename Upstream::Failure;
    using Input = typename Upstream::Output;

    CompactMap(std::shared_ptr<Upstream> upstream, std::function<std::optional<Output>(Input)> transform)
        : upstream(std::move(upstream)), transform(std::move(transform))
    {}

    void receive(std::shared_ptr<Subscriber<Output, Failure>> subscriber) override
    {
        // Each subscriber gets its own Inner holding a copy of the transform.
        upstream->receive(std::make_shared<Inner>(std::move(subscriber), transform));
    }

private:
    class Inner : public Subscriber<Input, Failure> {
    public:
        Inner(std::shared_ptr<Subscriber<Output, Failure>> downstream, std::function<std::optional<Output>(Input)> transform)
            : downstream(std::move(downstream)), transform(std::move(transform))
        {}

        void receive(std::shared_ptr<Subscription> subscription) override { downstream->receive(std::move(subscription)); }
        Subscribers::Demand receive(Input input) override
        {
            std::optional<Output> output = transform(std::move(input));
            // An empty result asks for one more value to replace the one consumed, so the
            // downstream's demand is not used up.
            return output ? downstream->receive(std::move(*output)) : Subscribers::Demand::max(1);
        }
        void receive(Subscribers::Completion<Failure> completion) override { downstream->receive(completion); }

    private:
        std::shared_ptr<Subscriber<Output, Failure>> downstream;
        std::function<std::optional<Output>(Input)> transform;
    };

    std::shared_ptr<Upstream> upstream;
    std::function<std::optional<Output>(Input)> transform;
};

} // namespace Combine
