#pragma once

#include "Combine/Subscription.h"

#include <memory>

namespace Combine {

// Receives a subscription first, then values while it has demand, then at most one completion.
// Held by std::shared_ptr.
template <class Input, class Failure>
class Subscriber {
public:
    virtual ~Subscriber() = default;

    virtual void receive(std::shared_ptr<Subscription> subscription) = 0;
    // Returns how many more values it takes, on top of its earlier demand.
    virtual Subscribers::Demand receive(Input input) = 0;
    virtual void receive(Subscribers::Completion<Failure> completion) = 0;
};

} // namespace Combine
