#pragma once

#include <functional>
#include <string>
#include <vector>

namespace AppKit {

// For tests that show windows of their own process on the X server and work them with real input.

// Runs the application's event loop, sending each event, until `done` holds or `seconds` have
// passed; whether it holds. Main thread.
[[nodiscard]] bool runEventLoopUntil(const std::function<bool()>& done, double seconds);
// Runs `giveInput` on a thread of its own while the event loop runs, until it is done, then the
// loop until `done` holds (30 seconds at most each, for a sanitizer build on a busy machine);
// whether all of it succeeded. Main thread.
[[nodiscard]] bool whileRunning(const std::function<bool()>& giveInput, const std::function<bool()>& done = {});
// The same with xdotool's input.
[[nodiscard]] bool xdotoolWhileRunning(const std::vector<std::string>& arguments, const std::function<bool()>& done = {});

} // namespace AppKit
