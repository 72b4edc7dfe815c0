#pragma once

#include "Combine/Subscriber.h"

namespace Combine {

// Delivers values of type Output, then finishes or fails with a Failure, to each subscriber that
// attaches. Held by std::shared_ptr.
template <class OutputType, class FailureType>
class Publisher {
public:
    using Output = OutputType;
    using Failure = FailureType;

    virtual ~Publisher() = default;

    // Attaches the subscriber: it receives its subscription from here.
    virtual void receive(std::shared_ptr<Subscriber<Output, Failure>> subscriber) = 0;
};

} // namespace Combine
