/*
 * Drives the application's event loop from a test while it waits for a condition or for outside
 * input. runEventLoopUntil takes and sends one event per turn; whileRunning hands the input to
 * another thread so that the main thread can keep sending the events that the input causes, then
 * waits on the loop for the result.
 */
#include "AppKit/testing/EventLoopInput.h"

#include "AppKit/NSApplication.h"
#include "AppKit/testing/XDisplayTester.h"
#include "testing/PollUntil.h"

#include <chrono>
#include <future>

namespace AppKit {

bool runEventLoopUntil(const std::function<bool()>& done, double seconds)
{
    const auto application = NSApplication::shared();
    return Testing::pollUntil(done, seconds, [&application] {
        // Each turn waits at most 0.02 s for an event, so `done` is looked at again soon even when
        // no event comes.
        if (const auto event = application->nextEvent(NSEventMaskAny, Foundation::Date::now().addingTimeInterval(0.02),
                                                      Foundation::RunLoop::Mode::defaultMode, true))
            application->sendEvent(*event);
    });
}

bool whileRunning(const std::function<bool()>& giveInput, const std::function<bool()>& done)
{
    auto input = std::async(std::launch::async, giveInput);
    const bool finished =
        runEventLoopUntil([&] { return input.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30);
    // The input's own result counts too, and an empty `done` counts as met.
    return finished && input.get() && (!done || runEventLoopUntil(done, 30));
}

bool xdotoolWhileRunning(const std::vector<std::string>& arguments, const std::function<bool()>& done)
{
    return whileRunning([arguments] { return xdotool(arguments); }, done);
}

} // namespace AppKit
