#pragma once

#include <chrono>
#include <functional>

namespace Testing {

// Asks until `holds` holds, for at most the seconds: whether it held. For what another thread,
// another process or the X server brings about, in the test's own time. A deadline that passes is
// a failure to report where it happened, so the result must be looked at.
//
// Between two asks it sleeps `interval`; or it runs `between`, for what the test's own thread must
// serve meanwhile (a turn of the application's event loop or of the main run loop).
[[nodiscard]] bool pollUntil(const std::function<bool()>& holds, double seconds,
                             std::chrono::milliseconds interval = std::chrono::milliseconds(20));
[[nodiscard]] bool pollUntil(const std::function<bool()>& holds, double seconds, const std::function<void()>& between);

} // namespace Testing
