#pragma once

#include "Lintel/Controls/ClickableImageView.h"

#include "AppKit/NSCursor.h"
#include "AppKit/NSGestureRecognizer.h"
#include "AppKit/NSTrackingArea.h"
#include "Combine/Publisher.h"

#include <functional>
#include <memory>

namespace Lintel {

// An icon that works as a stepper: dragging over it, fast enough along its direction, or
// scrolling over it, moves its value by one increment per event within its range. Dragging up or
// right raises the value, down or left lowers it. A drag is bracketed by onSlideStarted and
// onSlideComplete, a cancelled one too; a continuous slider sends its action at each step, any
// slider once at the end of a drag and at each scroll. It shows its own cursor while the pointer
// is over it, never takes the keyboard, and publishes its clicks as any ClickableImageView does.
// Main thread.
class TrackingSlider : public ClickableImageView {
public:
    enum class MovementDirection { horizontal = 0, vertical = 1 };
    using Callback = std::function<void(double value)>;

    // Sets every field to its first value, then adds the pan recogniser.
    void initWithFrame(CoreGraphics::CGRect frame) override;

    MovementDirection movementDirection = MovementDirection::vertical;
    double incrementBy = 0.01;
    // The range; the value written is kept within it (at the bottom when the bottom is above the
    // top).
    double minimumValue = 0;
    double maximumValue = 1.0;
    // Cleared as a drag begins, set at every step.
    bool valueWasEdited = false;
    Callback onSlideStarted;
    Callback onSlideComplete;

    bool isHorizontal() const { return movementDirection == MovementDirection::horizontal; }
    void setHorizontal(bool isHorizontal) { movementDirection = isHorizontal ? MovementDirection::horizontal : MovementDirection::vertical; }

    // The value (the integers as the control reads them from it: truncated, within their range).
    // Writing neither redraws nor sends the action.
    double doubleValue() const override { return currentValue; }
    void setDoubleValue(double value) override;

    // Made on first use: targets this view with handlePanGesture:, and never holds its events back.
    const std::shared_ptr<AppKit::NSPanGestureRecognizer>& panGestureRecognizer();
    void handlePanGesture(const std::shared_ptr<AppKit::NSObject>& sender);
    bool tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender) override;
    // A press that turned into a drag published its click as the drag began: a release near the
    // press does not publish a second one.
    void handleClickGesture(const std::shared_ptr<AppKit::NSObject>& sender) override;
    void mouseDown(const AppKit::NSEvent& event) override;

    // Passes the event on first, then steps by its delta along the direction (a vertical one
    // against the user's inverted scrolling) and sends the action.
    void scrollWheel(const AppKit::NSEvent& event) override;
    // One area over the bounds that tells the view of the pointer entering and leaving.
    void updateTrackingAreas() override;
    void mouseEntered(const AppKit::NSEvent& event) override;
    void mouseExited(const AppKit::NSEvent& event) override;
    bool acceptsFirstResponder() const override { return false; }

    // The value at every action the slider sends.
    std::shared_ptr<Combine::Publisher<double, Combine::Never>> valuePublisher();

    // Shown while the pointer is over the view: "cursor-trackingslider", pointing at (3, 4).
    const std::shared_ptr<AppKit::NSCursor>& cursor() const { return trackingCursor; }
    const std::shared_ptr<AppKit::NSTrackingArea>& trackingArea() const { return area; }

private:
    // One increment up for a positive amount, down for a negative one; nothing for none.
    void step(double amount, bool sendsAction);
    void sendOwnAction();

    std::shared_ptr<AppKit::NSTrackingArea> area;
    std::shared_ptr<AppKit::NSCursor> trackingCursor;
    std::shared_ptr<AppKit::NSPanGestureRecognizer> panRecognizer;
    double currentValue = 0;
    double minimumPanVelocity = 5.0;
    // Whether the drag under way began, so that its end or cancellation closes it.
    bool dragging = false;
    // Whether the press under way began a drag.
    bool pressDragged = false;
};

} // namespace Lintel
