#include "AppKit/NSGestureRecognizer.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSView.h"

#include "Foundation/ThreadRole.h"

#include <cmath>
#include <utility>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;

NSGestureRecognizer::NSGestureRecognizer(const std::shared_ptr<NSObject>& target, std::optional<Selector> action)
    : recognizerTarget(target), recognizerAction(std::move(action))
{}

void NSGestureRecognizer::setEnabled(bool isEnabled)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSGestureRecognizer", "setEnabled");
    enabled = isEnabled;
    if (!enabled && (recognizerState == NSGestureRecognizerState::began || recognizerState == NSGestureRecognizerState::changed)) {
        setState(NSGestureRecognizerState::cancelled);
        recognizerState = NSGestureRecognizerState::possible;
    }
}

CGPoint NSGestureRecognizer::locationInView(const NSView* view) const
{
    return view != nullptr ? view->convertPoint(lastLocation, nullptr) : lastLocation;
}

void NSGestureRecognizer::mouseDown(const NSEvent& event)
{
    if (!enabled)
        return;
    recognizerState = NSGestureRecognizerState::possible;
    pressLocation = lastLocation = event.locationInWindow();
    pressed(event);
}

void NSGestureRecognizer::mouseDragged(const NSEvent& event)
{
    if (!enabled)
        return;
    lastLocation = event.locationInWindow();
    dragged(event);
}

void NSGestureRecognizer::mouseUp(const NSEvent& event)
{
    if (!enabled)
        return;
    lastLocation = event.locationInWindow();
    released(event);
    // Ready for the next press.
    recognizerState = NSGestureRecognizerState::possible;
}

void NSGestureRecognizer::setState(NSGestureRecognizerState state)
{
    recognizerState = state;
    if (state == NSGestureRecognizerState::possible || state == NSGestureRecognizerState::failed || !recognizerAction)
        return;
    const auto keep = shared_from_this();
    NSApplication::shared()->sendAction(*recognizerAction, target(), keep);
}

CGFloat NSGestureRecognizer::distanceFromPress(const NSEvent& event) const
{
    const CGPoint at = event.locationInWindow();
    return std::hypot(at.x - pressLocation.x, at.y - pressLocation.y);
}

void NSClickGestureRecognizer::pressed(const NSEvent&) {}

void NSClickGestureRecognizer::dragged(const NSEvent& event)
{
    if (state() == NSGestureRecognizerState::possible && distanceFromPress(event) > movementThreshold)
        setState(NSGestureRecognizerState::failed);
}

void NSClickGestureRecognizer::released(const NSEvent& event)
{
    if (state() == NSGestureRecognizerState::possible && distanceFromPress(event) <= movementThreshold)
        setState(NSGestureRecognizerState::ended);
}

CGPoint NSPanGestureRecognizer::velocityInView(const NSView* view) const
{
    const double elapsed = latestTime - previousTime;
    if (elapsed <= 0)
        return {};
    const CGPoint from = view != nullptr ? view->convertPoint(previous, nullptr) : previous;
    const CGPoint to = view != nullptr ? view->convertPoint(latest, nullptr) : latest;
    return {(to.x - from.x) / elapsed, (to.y - from.y) / elapsed};
}

void NSPanGestureRecognizer::pressed(const NSEvent& event)
{
    previous = latest = event.locationInWindow();
    previousTime = latestTime = event.timestamp();
}

void NSPanGestureRecognizer::dragged(const NSEvent& event)
{
    previous = std::exchange(latest, event.locationInWindow());
    previousTime = std::exchange(latestTime, event.timestamp());
    switch (state()) {
    case NSGestureRecognizerState::possible:
        if (distanceFromPress(event) > movementThreshold)
            setState(NSGestureRecognizerState::began);
        break;
    case NSGestureRecognizerState::began:
    case NSGestureRecognizerState::changed:
        setState(NSGestureRecognizerState::changed);
        break;
    default:
        break;
    }
}

void NSPanGestureRecognizer::released(const NSEvent& event)
{
    previous = std::exchange(latest, event.locationInWindow());
    previousTime = std::exchange(latestTime, event.timestamp());
    if (state() == NSGestureRecognizerState::began || state() == NSGestureRecognizerState::changed)
        setState(NSGestureRecognizerState::ended);
}

} // namespace AppKit
