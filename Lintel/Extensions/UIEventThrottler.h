#pragma once

#include "Dispatch/DispatchSourceTimer.h"

#include <functional>
#include <memory>

namespace Lintel {

// Runs an action on a global queue `interval` seconds after throttle() and then every `interval`
// seconds, until the next throttle() or cancel(): a burst of calls runs only the last one's
// action. Call it from one thread.
class UIEventThrottler {
public:
    explicit UIEventThrottler(double interval) : interval(interval) {}
    ~UIEventThrottler() { cancel(); }
    UIEventThrottler(const UIEventThrottler&) = delete;
    UIEventThrottler& operator=(const UIEventThrottler&) = delete;

    void throttle(std::function<void()> action);
    void cancel();

private:
    double interval;
    std::shared_ptr<Dispatch::DispatchSourceTimer> timer;
};

} // namespace Lintel
