/*
 * Drives gesture recognisers from the left-button events their window routes to them. beginPress
 * resets a recogniser to possible and records the press, and takeEvent passes drags and releases
 * to the subclass hooks until the state is final. The subclasses move the state with setState,
 * which sends the action to the weakly held target for began, changed, ended and cancelled, but
 * never for possible or failed. The click recogniser fails once the pointer strays more than four
 * points or is released off the view. The pan recogniser begins on the first move and keeps the
 * last two positions with their times to give a velocity.
 */
#include "AppKit/NSGestureRecognizer.h"

#include "AppKit/NSView.h"

#include <cmath>

namespace AppKit {

using CoreGraphics::CGPoint;

namespace {

// How far the pointer may stray from the press before a click is no longer one.
constexpr CoreGraphics::CGFloat clickTolerance = 4;

// A null view means the window's own space, so the point is returned unchanged.
CGPoint inView(CGPoint inWindow, const NSView* view) { return view ? view->convertPoint(inWindow, nullptr) : inWindow; }

} // namespace

NSGestureRecognizer::NSGestureRecognizer(const std::shared_ptr<NSObject>& target, std::optional<Selector> action)
    : recognizerTarget(target), recognizerAction(std::move(action))
{}

void NSGestureRecognizer::beginPress(const NSEvent& event)
{
    // Clears any final state left by the previous press, so a recogniser that failed or ended
    // takes the next press afresh.
    current = NSGestureRecognizerState::possible;
    pressed(event);
}

void NSGestureRecognizer::takeEvent(const NSEvent& event)
{
    // Once the state is ended, cancelled or failed, the rest of the press is dropped until the
    // next beginPress.
    if (current == NSGestureRecognizerState::ended || current == NSGestureRecognizerState::cancelled ||
        current == NSGestureRecognizerState::failed)
        return;
    // Any other event type reaching here is ignored.
    if (event.type() == NSEventType::leftMouseDragged)
        dragged(event);
    else if (event.type() == NSEventType::leftMouseUp)
        released(event);
}

void NSGestureRecognizer::setEnabled(bool isEnabled)
{
    enabled = isEnabled;
    // Disabling a recogniser in possible leaves its state as it is. Only a gesture under way is
    // cancelled, and cancelling sends the action.
    if (!enabled && (current == NSGestureRecognizerState::began || current == NSGestureRecognizerState::changed))
        setState(NSGestureRecognizerState::cancelled);
}

void NSGestureRecognizer::setState(NSGestureRecognizerState state)
{
    current = state;
    const bool reports = state == NSGestureRecognizerState::began || state == NSGestureRecognizerState::changed ||
                         state == NSGestureRecognizerState::ended || state == NSGestureRecognizerState::cancelled;
    if (!reports || !recognizerAction)
        return;
    // When the target is gone, no action is sent. shared_from_this needs this recogniser to be
    // owned by a shared pointer.
    if (const auto receiver = target())
        receiver->tryToPerform(*recognizerAction, shared_from_this());
}

void NSClickGestureRecognizer::pressed(const NSEvent& event) { start = event.locationInWindow(); }

void NSClickGestureRecognizer::dragged(const NSEvent& event)
{
    const CGPoint at = event.locationInWindow();
    // A press at (10, 10) dragged to (13, 14) has moved 5 points, more than 4, so it fails.
    // Exactly 4 points away still stays possible.
    if (std::hypot(at.x - start.x, at.y - start.y) > clickTolerance)
        setState(NSGestureRecognizerState::failed);
}

void NSClickGestureRecognizer::released(const NSEvent& event)
{
    const CGPoint at = event.locationInWindow();
    // The release point is converted to the view's space and tested against its bounds; with no
    // attached view the click fails.
    const bool onView = view() && view()->bounds().contains(view()->convertPoint(at, nullptr));
    const bool still = std::hypot(at.x - start.x, at.y - start.y) <= clickTolerance;
    setState(onView && still ? NSGestureRecognizerState::ended : NSGestureRecognizerState::failed);
}

void NSPanGestureRecognizer::moveTo(const NSEvent& event)
{
    // Shifting latest into previous keeps only the last two events, so the velocity spans just
    // that step.
    previous = latest;
    previousTime = latestTime;
    latest = event.locationInWindow();
    latestTime = event.timestamp();
}

void NSPanGestureRecognizer::pressed(const NSEvent& event)
{
    // All three points start at the press, so the velocity is zero until a drag arrives.
    start = previous = latest = event.locationInWindow();
    previousTime = latestTime = event.timestamp();
}

void NSPanGestureRecognizer::dragged(const NSEvent& event)
{
    moveTo(event);
    if (state() == NSGestureRecognizerState::possible) {
        // Any move at all begins the pan, even a fraction of a point; a drag that lands exactly on
        // the press point leaves it possible.
        if (latest.x != start.x || latest.y != start.y)
            setState(NSGestureRecognizerState::began);
    } else {
        // After began, every drag reports changed, even one that did not move.
        setState(NSGestureRecognizerState::changed);
    }
}

void NSPanGestureRecognizer::released(const NSEvent& event)
{
    // The release position is recorded before ending, so the velocity covers the step from the
    // last drag to the release.
    moveTo(event);
    setState(state() == NSGestureRecognizerState::possible ? NSGestureRecognizerState::failed : NSGestureRecognizerState::ended);
}

CGPoint NSPanGestureRecognizer::velocityInView(const NSView* view) const
{
    const double elapsed = latestTime - previousTime;
    // Guards the division when the two events share a timestamp, as they do before any drag.
    if (elapsed <= 0)
        return {};
    const CGPoint from = inView(previous, view);
    const CGPoint to = inView(latest, view);
    // For example, from (0, 0) at t = 1.0 to (30, −10) at t = 1.1 gives (300, −100) points per
    // second.
    return {(to.x - from.x) / elapsed, (to.y - from.y) / elapsed};
}

} // namespace AppKit
