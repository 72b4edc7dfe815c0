/*
 * Turns the slider's single target-action into three callbacks chosen by the event that caused
 * each action, and gives the slider an intrinsic size taken from its cell's bar and knob images
 * when a fixed width is set. The scrollable subclass turns wheel deltas into value steps and sends
 * the same action itself, so its changes reach the callbacks through the same dispatch as mouse
 * changes.
 */
#include "Lintel/Tables/StyledSlider.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSImage.h"
#include "Foundation/MainActor.h"

#include <algorithm>
#include <cmath>

namespace Lintel {

using CoreGraphics::CGSize;

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledSlider";
const AppKit::Selector sliderValueChangedAction = "sliderValueChanged:";

} // namespace

void StyledSlider::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    onSlideStarted = nullptr;
    onSlideOngoing = nullptr;
    onSlideComplete = nullptr;
    fixedWidth.reset();
    NSSlider::initWithFrame(frame);
    setTarget(shared_from_this());
    setAction(sliderValueChangedAction);
}

void StyledSlider::setCellClass(AppKit::NSCellClass cellClass) { NSSlider::setCellClass(cellClass); }

bool StyledSlider::tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender)
{
    if (action != sliderValueChangedAction)
        return NSSlider::tryToPerform(action, sender);
    sliderValueChanged(sender);
    return true;
}

void StyledSlider::sliderValueChanged(const std::shared_ptr<AppKit::NSObject>&)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // With no current event, as when the action is sent outside event handling, no callback runs.
    const auto& event = AppKit::NSApplication::shared()->currentEvent();
    if (!event)
        return;
    // Stays null for event types not listed below, so those actions call nothing.
    const Callback* callback = nullptr;
    switch (event->type()) {
    case AppKit::NSEventType::leftMouseDown:
        callback = &onSlideStarted;
        break;
    case AppKit::NSEventType::leftMouseDragged:
        callback = &onSlideOngoing;
        break;
    case AppKit::NSEventType::leftMouseUp:
    // A change by keyboard or wheel is over as soon as it is made; without this its value would
    // reach no callback, and so never the owner's model.
    case AppKit::NSEventType::keyDown:
    case AppKit::NSEventType::scrollWheel:
        callback = &onSlideComplete;
        break;
    default:
        break;
    }
    // The callback must be both chosen and set.
    if (callback && *callback)
        (*callback)(doubleValue());
}

CGSize StyledSlider::intrinsicContentSize() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const CGSize base = NSSlider::intrinsicContentSize();
    if (!fixedWidth)
        return base;
    const auto* styledCell = dynamic_cast<const StyledSliderCell*>(cell().get());
    const auto bar = styledCell ? styledCell->styledBarImage() : nullptr;
    const auto knob = styledCell ? styledCell->styledKnobImage() : nullptr;
    // With a fixed width of 80, a 100-point bar gives 100 and a 60-point bar gives 80.
    const CoreGraphics::CGFloat width = bar ? std::max(*fixedWidth, bar->size().width) : *fixedWidth;
    // A 20-point knob over a 4-point bar gives 20; if either image is missing, the base height is
    // kept.
    const CoreGraphics::CGFloat height = bar && knob ? std::max(knob->size().height, bar->size().height) : base.height;
    return {width, height};
}

void StyledScrollableSlider::scrollWheel(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("Lintel/StyledScrollableSlider");
    if (!isEnabled())
        return;
    double delta = event.scrollingDeltaY();
    // Horizontal or non-linear sliders combine both axes: with a vertical delta of 2 and a
    // horizontal delta of 3, left-to-right gives -1 and right-to-left gives 5.
    if (!isVertical() || sliderType() != AppKit::NSSliderType::linear)
        delta = userInterfaceLayoutDirection() == AppKit::NSUserInterfaceLayoutDirection::rightToLeft
                    ? event.scrollingDeltaY() + event.scrollingDeltaX()
                    : event.scrollingDeltaY() - event.scrollingDeltaX();
    if (event.isDirectionInvertedFromDevice())
        delta = -delta;
    // Over a range of 0 to 100, a delta of 4 gives a step of 100 × 4 / 100 × 0.25 = 1.
    const double step = (maxValue() - minValue()) * delta / 100 * 0.25;
    double value = doubleValue() + step;
    // From 359 over 0 to 360 with a step of 2, 361 passes the maximum and wraps to 0 + 2 = 2.
    if (sliderType() == AppKit::NSSliderType::circular) {
        if (value < minValue())
            value = maxValue() - std::abs(step);
        else if (value > maxValue())
            value = minValue() + std::abs(step);
    }
    setDoubleValue(value);
    // The current event is the scroll, so a slider still targeting itself calls onSlideComplete.
    sendAction(action(), target());
}

} // namespace Lintel
