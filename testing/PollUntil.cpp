/*
 * Asks a condition again and again until a steady-clock deadline, sleeping or running a callback
 * between asks.
 */
#include "testing/PollUntil.h"

#include <thread>

namespace Testing {

bool pollUntil(const std::function<bool()>& holds, double seconds, std::chrono::milliseconds interval)
{
    return pollUntil(holds, seconds, [interval] { std::this_thread::sleep_for(interval); });
}

bool pollUntil(const std::function<bool()>& holds, double seconds, const std::function<void()>& between)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is asked before the deadline is read, so one that already holds succeeds even
    // with 0 seconds, and the ask after the last between() still counts.
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        between();
    }
    return true;
}

} // namespace Testing
