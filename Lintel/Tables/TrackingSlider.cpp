/*
 * Implements a drag-and-scroll stepper on top of ClickableImageView. A pan recogniser, made on
 * first use, routes its action through tryToPerform into handlePanGesture. The began, changed,
 * ended and cancelled states there drive the dragging and pressDragged flags, the click publisher
 * and the slide callbacks. Pan changes and scroll events both go through step, which moves by
 * exactly incrementBy through setDoubleValue's clamping. A tracking area over the bounds pushes
 * the custom cursor on entry and pops it on exit.
 */
#include "Lintel/Tables/TrackingSlider.h"

#include "Lintel/Extensions/ControlPublishers.h"
#include "Lintel/Styles/LintelResources.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSImage.h"
#include "Foundation/MainActor.h"

#include <cmath>
#include <utility>

namespace Lintel {

namespace {

// The name passed to each main-actor assertion in this file.
constexpr std::string_view sourceFile = "Lintel/TrackingSlider";
// The same selector is handed to the recogniser and matched in tryToPerform, so the two must stay
// equal.
const AppKit::Selector handlePanGestureAction = "handlePanGesture:";

} // namespace

void TrackingSlider::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    movementDirection = MovementDirection::vertical;
    incrementBy = 0.01;
    minimumValue = 0;
    maximumValue = 1.0;
    valueWasEdited = false;
    onSlideStarted = nullptr;
    onSlideComplete = nullptr;
    trackingCursor = std::make_shared<AppKit::NSCursor>(AppKit::NSImage::named(ImageResources::cursorTrackingslider()),
                                                        CoreGraphics::CGPoint{3, 4});
    currentValue = 0;
    minimumPanVelocity = 5.0;
    ClickableImageView::initWithFrame(frame);
    // The recogniser is made only after the base initialisation, because creating it calls
    // shared_from_this.
    addGestureRecognizer(panGestureRecognizer());
}

// Clamps into the range: with the default 0...1, 1.5 is stored as 1, -0.2 as 0, and 0.4 unchanged.
void TrackingSlider::setDoubleValue(double value)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Not a number fails both comparisons and ends at the bottom; so does every value of a range
    // whose bottom is above its top.
    if (minimumValue > maximumValue || !(value >= minimumValue))
        currentValue = minimumValue;
    else
        currentValue = std::min(value, maximumValue);
}

const std::shared_ptr<AppKit::NSPanGestureRecognizer>& TrackingSlider::panGestureRecognizer()
{
    // Made once; each later call returns the same recogniser.
    if (!panRecognizer) {
        panRecognizer = std::make_shared<AppKit::NSPanGestureRecognizer>(shared_from_this(), handlePanGestureAction);
        // mouseDown must still run when a pan starts, since it clears pressDragged before the drag
        // sets it.
        panRecognizer->setDelaysPrimaryMouseButtonEvents(false);
    }
    return panRecognizer;
}

bool TrackingSlider::tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender)
{
    if (action != handlePanGestureAction)
        return ClickableImageView::tryToPerform(action, sender);
    // Returns true whatever the sender is; handlePanGesture itself ignores a sender that is not a
    // pan recogniser.
    handlePanGesture(sender);
    return true;
}

void TrackingSlider::sendOwnAction()
{
    // With no action set, nothing is sent.
    if (action())
        AppKit::NSApplication::shared()->sendAction(*action(), target(), shared_from_this());
}

void TrackingSlider::step(double amount, bool sendsAction)
{
    // A zero delta, such as a vertical scroll over a horizontal slider, leaves valueWasEdited
    // untouched and sends no action.
    if (amount == 0)
        return;
    valueWasEdited = true;
    // Only the sign counts: a velocity of 40 or 400 moves the value by one increment. From 0.5
    // with the default 0.01 this gives 0.51. At 1.0 an upward step stays at 1.0, yet
    // valueWasEdited is still set and the action still goes out.
    setDoubleValue(amount > 0 ? doubleValue() + incrementBy : doubleValue() - incrementBy);
    if (sendsAction)
        sendOwnAction();
}

void TrackingSlider::handlePanGesture(const std::shared_ptr<AppKit::NSObject>& sender)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const auto* recognizer = dynamic_cast<const AppKit::NSPanGestureRecognizer*>(sender.get());
    if (!isEnabled() || recognizer == nullptr)
        return;
    switch (recognizer->state()) {
    case AppKit::NSGestureRecognizerState::began:
        valueWasEdited = false;
        dragging = true;
        // The click is published here at drag start, and pressDragged keeps handleClickGesture
        // from publishing a second one on release.
        pressDragged = true;
        clicked->send(std::monostate{});
        if (onSlideStarted)
            onSlideStarted(doubleValue());
        break;
    case AppKit::NSGestureRecognizerState::changed: {
        // In the unflipped view, an upward drag has a positive y velocity. With a vertical slider,
        // a y velocity of 3 is below the threshold of 5 and does nothing; -12 takes one step down.
        const CoreGraphics::CGPoint velocity = recognizer->velocityInView(this);
        const double along = isHorizontal() ? velocity.x : velocity.y;
        if (std::abs(along) > minimumPanVelocity)
            step(along, isContinuous());
        break;
    }
    case AppKit::NSGestureRecognizerState::ended:
        dragging = false;
        // Sent even when no step happened during the drag.
        sendOwnAction();
        if (onSlideComplete)
            onSlideComplete(doubleValue());
        break;
    case AppKit::NSGestureRecognizerState::cancelled:
    case AppKit::NSGestureRecognizerState::failed:
        valueWasEdited = false;
        // A cancelled or failed pan also publishes a click, as a begun one does.
        clicked->send(std::monostate{});
        // A drag that began is closed, so that an owner bracketing it is not left open.
        if (std::exchange(dragging, false) && onSlideComplete)
            onSlideComplete(doubleValue());
        break;
    case AppKit::NSGestureRecognizerState::possible:
        break;
    }
}

void TrackingSlider::handleClickGesture(const std::shared_ptr<AppKit::NSObject>& sender)
{
    if (!pressDragged)
        ClickableImageView::handleClickGesture(sender);
}

void TrackingSlider::mouseDown(const AppKit::NSEvent& event)
{
    // Cleared at each press, so a plain click after an earlier drag still publishes.
    pressDragged = false;
    ClickableImageView::mouseDown(event);
}

void TrackingSlider::scrollWheel(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // The event is passed on even when the slider is disabled.
    ClickableImageView::scrollWheel(event);
    if (!isEnabled())
        return;
    double amount = event.scrollingDeltaX();
    if (!isHorizontal())
        amount = event.isDirectionInvertedFromDevice() ? -event.scrollingDeltaY() : event.scrollingDeltaY();
    // A scroll always sends the action, whether the slider is continuous or not.
    step(amount, true);
}

void TrackingSlider::updateTrackingAreas()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    ClickableImageView::updateTrackingAreas();
    // The old area is removed first, so only one area stays installed as the bounds change.
    if (area)
        removeTrackingArea(*area);
    area = std::make_shared<AppKit::NSTrackingArea>(bounds(),
                                                    AppKit::NSTrackingAreaOptions::mouseEnteredAndExited | AppKit::NSTrackingAreaOptions::activeAlways,
                                                    shared_from_this());
    addTrackingArea(area);
}

void TrackingSlider::mouseEntered(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    ClickableImageView::mouseEntered(event);
    trackingCursor->push();
}

void TrackingSlider::mouseExited(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    ClickableImageView::mouseExited(event);
    // Each exit pops once for the push made on entry, keeping the cursor stack balanced.
    AppKit::NSCursor::pop();
}

std::shared_ptr<Combine::Publisher<double, Combine::Never>> TrackingSlider::valuePublisher() { return numberPublisher(*this); }

} // namespace Lintel
