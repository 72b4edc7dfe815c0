#pragma once

#include "Combine/Publisher.h"
#include "Dispatch/DispatchQueue.h"
#include "Foundation/Thread.h"

#include <memory>

namespace Lintel::Publishers {

// Delivers the subscription, values and completion of the upstream publisher on the main thread:
// at once when they arrive there, otherwise on a later turn of the main run loop, in the order
// they arrived. It asks the upstream for everything at once whatever the downstream asks for, and
// a value sent on the main thread overtakes those still on their way, so it suits subscribers
// that take every value. After the downstream cancels, values still on their way are dropped.
template <class Upstream>
class ReceiveOnMainThread : public Combine::Publisher<typename Upstream::Output, typename Upstream::Failure> {
public:
    using Output = typename Upstream::Output;
    using Failure = typename Upstream::Failure;

    explicit ReceiveOnMainThread(std::shared_ptr<Upstream> upstream) : upstream(std::move(upstream)) {}

    void receive(std::shared_ptr<Combine::Subscriber<Output, Failure>> subscriber) override
    {
        upstream->receive(std::make_shared<Inner>(std::move(subscriber)));
    }

private:
    // Stands between the upstream and the downstream; kept alive by each step on its way.
    class Inner : public Combine::Subscriber<Output, Failure>,
                  public Combine::Subscription,
                  public std::enable_shared_from_this<Inner> {
    public:
        explicit Inner(std::shared_ptr<Combine::Subscriber<Output, Failure>> subscriber) : subscriber(std::move(subscriber)) {}

        void receive(std::shared_ptr<Combine::Subscription> upstreamSubscription) override
        {
            onMainThread([self = this->shared_from_this(), upstreamSubscription] {
                self->subscription = upstreamSubscription;
                self->subscriber->receive(std::static_pointer_cast<Combine::Subscription>(self));
            });
        }

        Combine::Subscribers::Demand receive(Output input) override
        {
            onMainThread([self = this->shared_from_this(), input = std::move(input)] {
                if (self->subscription)
                    self->subscriber->receive(input);
            });
            return Combine::Subscribers::Demand::unlimited();
        }

        void receive(Combine::Subscribers::Completion<Failure> completion) override
        {
            onMainThread([self = this->shared_from_this(), completion] {
                if (self->subscription)
                    self->subscriber->receive(completion);
            });
        }

        void request(Combine::Subscribers::Demand demand) override
        {
            onMainThread([self = this->shared_from_this(), demand] {
                if (self->subscription)
                    self->subscription->request(demand);
            });
        }

        void cancel() override
        {
            onMainThread([self = this->shared_from_this()] {
                if (self->subscription)
                    self->subscription->cancel();
                self->subscription.reset();
            });
        }

    private:
        template <class Step>
        static void onMainThread(Step step)
        {
            if (Foundation::Thread::isMainThread())
                step();
            else
                Dispatch::DispatchQueue::main().async(std::move(step));
        }

        std::shared_ptr<Combine::Subscriber<Output, Failure>> subscriber;
        // Read and written on the main thread only.
        std::shared_ptr<Combine::Subscription> subscription;
    };

    std::shared_ptr<Upstream> upstream;
};

} // namespace Lintel::Publishers
