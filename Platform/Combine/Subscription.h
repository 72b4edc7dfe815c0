#pragma once

#include "Combine/Subscribers.h"

namespace Combine {

// Something that can be stopped.
class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual void cancel() = 0;
};

// A subscriber's link to its publisher: it asks for values and ends the link.
class Subscription : public Cancellable {
public:
    virtual void request(Subscribers::Demand demand) = 0;
};

} // namespace Combine
