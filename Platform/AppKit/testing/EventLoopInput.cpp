#include "AppKit/testing/EventLoopInput.h"

#include "AppKit/NSApplication.h"
#include "AppKit/testing/XDisplayTester.h"

#include <chrono>
#include <future>

namespace AppKit {

bool runEventLoopUntil(const std::function<bool()>& done, double seconds)
{
    const auto application = NSApplication::shared();
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        if (const auto event = application->nextEvent(NSEventMaskAny, Foundation::Date::now().addingTimeInterval(0.02),
                                                      Foundation::RunLoop::Mode::defaultMode, true))
            application->sendEvent(*event);
    }
    return done();
}

bool xdotoolWhileRunning(const std::vector<std::string>& arguments, const std::function<bool()>& done)
{
    auto input = std::async(std::launch::async, [arguments] { return xdotool(arguments); });
    const bool finished =
        runEventLoopUntil([&] { return input.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30);
    return finished && input.get() && (!done || runEventLoopUntil(done, 30));
}

} // namespace AppKit
