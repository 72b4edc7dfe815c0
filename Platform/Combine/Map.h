/*
 * For every downstream subscriber, attaches an Inner to the upstream. Inner passes the
 * subscription and completion straight through and replaces each value with its transform. The
 * demand the downstream returns for a value is handed upstream as it is, so Map neither adds nor
 * consumes demand.
 */
#pragma once

#include "Combine/Publisher.h"

#include <functional>
#include <memory>

namespace Combine {

// Publishes the transform of each upstream value; the subscription and completion pass through.
template <class Upstream, class Output>
class Map : public Publisher<Output, typename Upstream::Failure> {
public:
    using Failure = typename Upstream::Failure;
    using Input = typename Upstream::Output;

    Map(std::shared_ptr<Upstream> upstream, std::function<Output(Input)> transform)
        : upstream(std::move(upstream)), transform(std::move(transform))
    {}

    void receive(std::shared_ptr<Subscriber<Output, Failure>> subscriber) override
    {
        upstream->receive(std::make_shared<Inner>(std::move(subscriber), transform));
    }

private:
    class Inner : public Subscriber<Input, Failure> {
    public:
        Inner(std::shared_ptr<Subscriber<Output, Failure>> downstream, std::function<Output(Input)> transform)
            : downstream(std::move(downstream)), transform(std::move(transform))
        {}

        void receive(std::shared_ptr<Subscription> subscription) override { downstream->receive(std::move(subscription)); }
        // One value in gives exactly one value out, so the downstream's answer is the right demand
        // to hand back upstream.
        Subscribers::Demand receive(Input input) override { return downstream->receive(transform(std::move(input))); }
        void receive(Subscribers::Completion<Failure> completion) override { downstream->receive(completion); }

    private:
        std::shared_ptr<Subscriber<Output, Failure>> downstream;
        std::function<Output(Input)> transform;
    };

    std::shared_ptr<Upstream> upstream;
    std::function<Output(Input)> transform;
};

} // namespace Combine
