#pragma once

#include <functional>
#include <string>
#include <vector>

namespace AppKit {

// For tests that show windows of their own process on the X server and work them with real input.

// Runs the application's event loop, sending each event, until `done` holds or `seconds` have
// passed; whether it holds. Main thread.
bool runEventLoopUntil(const std::function<bool()>& done, double seconds);
// Runs xdotool with the arguments on a thread of its own while the event loop runs, until it is
// done, then the loop until `done` holds (30 seconds at most each, for a sanitizer build on a busy
// machine); whether all of it succeeded. Main thread.
bool xdotoolWhileRunning(const std::vector<std::string>& arguments, const std::function<bool()>& done = {});

} // namespace AppKit
