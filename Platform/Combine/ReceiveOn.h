#pragma once

#include "Combine/Publisher.h"

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace Combine {

// A scheduler runs blocks later, in order: the main run loop is one (Foundation::RunLoop).
template <class S>
concept Scheduler = requires(S& scheduler, std::function<void()> block) { scheduler.perform(std::move(block)); };

// Delivers the upstream's values and completion on the scheduler, each on a later turn, in the
// order they came. Once the downstream cancels, nothing more reaches it, not even what was
// already on its way.
template <class Upstream, Scheduler S>
class ReceiveOn : public Publisher<typename Upstream::Output, typename Upstream::Failure> {
public:
    using Output = typename Upstream::Output;
    using Failure = typename Upstream::Failure;

    ReceiveOn(std::shared_ptr<Upstream> upstream, S& scheduler) : upstream(std::move(upstream)), scheduler(scheduler) {}

    void receive(std::shared_ptr<Subscriber<Output, Failure>> subscriber) override
    {
        upstream->receive(std::make_shared<Inner>(std::move(subscriber), scheduler));
    }

private:
    class Inner : public Subscriber<Output, Failure>, public Subscription, public std::enable_shared_from_this<Inner> {
    public:
        Inner(std::shared_ptr<Subscriber<Output, Failure>> downstream, S& scheduler)
            : downstream(std::move(downstream)), scheduler(scheduler)
        {}

        void receive(std::shared_ptr<Subscription> subscription) override
        {
            upstream = std::move(subscription);
            downstream->receive(std::static_pointer_cast<Subscription>(this->shared_from_this()));
        }
        Subscribers::Demand receive(Output input) override
        {
            // The block holds the link weakly too: a link that is gone delivers nothing.
            scheduler.perform([weak = this->weak_from_this(), input = std::move(input)]() mutable {
                const auto self = weak.lock();
                if (!self || self->cancelled)
                    return;
                const Subscribers::Demand more = self->downstream->receive(std::move(input));
                // The downstream may have cancelled as it received, letting go of the upstream.
                if (const auto subscription = self->upstream)
                    subscription->request(more);
            });
            return Subscribers::Demand::none();
        }
        void receive(Subscribers::Completion<Failure> completion) override
        {
            scheduler.perform([weak = this->weak_from_this(), completion] {
                if (const auto self = weak.lock(); self && !self->cancelled)
                    self->downstream->receive(completion);
            });
        }

        void request(Subscribers::Demand demand) override
        {
            if (upstream)
                upstream->request(demand);
        }
        void cancel() override
        {
            cancelled = true;
            if (const auto subscription = std::exchange(upstream, nullptr))
                subscription->cancel();
        }

    private:
        std::shared_ptr<Subscriber<Output, Failure>> downstream;
        S& scheduler;
        std::shared_ptr<Subscription> upstream;
        std::atomic<bool> cancelled{false};
    };

    std::shared_ptr<Upstream> upstream;
    S& scheduler;
};

} // namespace Combine
