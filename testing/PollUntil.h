#pragma once

#include <chrono>
#include <functional>

namespace Testing {

// Asks every `interval` until it holds, for at most the seconds: whether it held. For what another
// thread, another process or the X server brings about, in the test's own time.
bool pollUntil(const std::function<bool()>& holds, double seconds,
               std::chrono::milliseconds interval = std::chrono::milliseconds(20));

} // namespace Testing
