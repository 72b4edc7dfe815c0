/*
 * Throttles by replacing its timer on each call: throttle() cancels any pending timer, then
 * schedules a fresh repeating one, so only the newest action stays armed.
 */
#include "Lintel/Extensions/UIEventThrottler.h"

#include <cmath>

namespace Lintel {

void UIEventThrottler::throttle(std::function<void()> action)
{
    cancel();
    timer = Dispatch::DispatchSourceTimer::makeTimerSource(Dispatch::DispatchQueue::global());
    const auto start = Dispatch::DispatchTime::now().uptimeNanoseconds;
    // An interval of 0.25 puts the first deadline 250,000,000 ns after now, then repeats every
    // interval with no leeway.
    timer->schedule({start + static_cast<std::uint64_t>(std::llround(interval * 1e9))}, interval, 0);
    timer->setEventHandler(std::move(action));
    timer->resume();
}

void UIEventThrottler::cancel()
{
    // Cancelling before releasing the pointer stops the old timer's handler from running again.
    if (timer)
        timer->cancel();
    timer.reset();
}

} // namespace Lintel
