#include "AppKit/NSApplication.h"

#include "AppKit/NSWindow.h"
#include "AppKit/detail/Display.h"

#include "Dispatch/DispatchTime.h"
#include "Foundation/MainActor.h"

#include <cmath>

namespace AppKit {

namespace {

// The monotonic time at which a wall-clock date comes.
Dispatch::DispatchTime dispatchTime(Foundation::Date date)
{
    const double seconds = std::max(0.0, date.timeIntervalSinceNow());
    return {Dispatch::DispatchTime::now().uptimeNanoseconds + static_cast<std::uint64_t>(std::llround(seconds * 1e9))};
}

} // namespace

NSApplication::NSApplication() = default;

NSApplication::~NSApplication() = default;

void NSApplication::finishLaunching()
{
    if (!display)
        display = detail::Display::connect();
}

bool NSApplication::hasDisplay() const { return display != nullptr; }

void NSApplication::activate()
{
    Foundation::MainActor::assertIsolated("AppKit/NSApplication");
    if (display)
        display->bringToDesktopInView();
}

void NSApplication::run()
{
    finishLaunching();
    while (!stopRequested) {
        if (const std::optional<NSEvent> event = nextEvent(NSEventMaskAny, std::nullopt, Foundation::RunLoop::Mode::defaultMode, true))
            sendEvent(*event);
    }
    stopRequested = false;
}

void NSApplication::stop()
{
    stopRequested = true;
    Foundation::RunLoop::main().stop();
}

std::optional<NSEvent> NSApplication::nextEvent(NSEventMask mask, std::optional<Foundation::Date> until,
                                                Foundation::RunLoop::Mode mode, bool dequeue)
{
    const std::optional<Dispatch::DispatchTime> limit = until ? std::optional(dispatchTime(*until)) : std::nullopt;
    for (;;) {
        // What the last event left for the main queue runs before the next event is handed out.
        Foundation::RunLoop::main().runFor(0, mode);
        if (std::optional<NSEvent> event = takeEvent(mask, dequeue))
            return event;
        if (stopRequested || (limit && Dispatch::DispatchTime::now() >= *limit))
            return std::nullopt;
        Foundation::RunLoop::main().runUntilEvent(mode, limit);
    }
}

std::optional<NSEvent> NSApplication::takeEvent(NSEventMask mask, bool dequeue)
{
    for (auto event = events.begin(); event != events.end(); ++event) {
        if ((mask & NSEventMaskFromType(event->type())) == 0)
            continue;
        NSEvent taken = *event;
        if (dequeue)
            events.erase(event);
        return taken;
    }
    return std::nullopt;
}

void NSApplication::postEvent(const NSEvent& event, bool atStart)
{
    if (atStart)
        events.push_front(event);
    else
        events.push_back(event);
}

void NSApplication::sendEvent(const NSEvent& event)
{
    heldModifiers = event.eventModifierFlags();
    // The buttons held as this event happened, not as the display reports them now.
    const unsigned button = 1u << event.buttonNumber();
    switch (event.type()) {
    case NSEventType::leftMouseDown:
    case NSEventType::rightMouseDown:
    case NSEventType::otherMouseDown:
        pressedButtons |= button;
        break;
    case NSEventType::leftMouseUp:
    case NSEventType::rightMouseUp:
    case NSEventType::otherMouseUp:
        pressedButtons &= ~button;
        break;
    default:
        break;
    }
    if (performKeyEquivalent(event))
        return;
    std::shared_ptr<NSWindow> window = event.window();
    // Keys go to the key window: without a window manager the display still hands them to the
    // window it showed last when a click has made another key.
    if (event.type() == NSEventType::keyDown || event.type() == NSEventType::keyUp)
        if (const auto key = keyWindow())
            window = key;
    if (window)
        window->sendEvent(event);
}

} // namespace AppKit
