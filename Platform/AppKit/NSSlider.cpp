/*
 * Keeps the slider's value within its cell's range and drives the cell from mouse and arrow-key
 * events. mouseDown starts tracking and records where on the knob the press landed. Each drag and
 * the release turn the mouse point into a value through the cell's valueForPoint.
 */
#include "AppKit/NSSlider.h"

#include "AppKit/NSEvent.h"

#include "Foundation/MainActor.h"

#include <algorithm>

namespace AppKit {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

void NSSlider::initWithFrame(CGRect frame)
{
    NSControl::initWithFrame(frame);
    setContinuous(true);
}

double NSSlider::minValue() const { return sliderCell() ? sliderCell()->minValue() : 0; }

void NSSlider::setMinValue(double minValue)
{
    if (auto* cell = sliderCell())
        cell->setMinValue(minValue);
    // Setting the current value again clamps it into the changed range.
    setDoubleValue(doubleValue());
}

double NSSlider::maxValue() const { return sliderCell() ? sliderCell()->maxValue() : 1; }

void NSSlider::setMaxValue(double maxValue)
{
    if (auto* cell = sliderCell())
        cell->setMaxValue(maxValue);
    setDoubleValue(doubleValue());
}

NSSliderType NSSlider::sliderType() const { return sliderCell() ? sliderCell()->sliderType() : NSSliderType::linear; }

bool NSSlider::isVertical() const { return sliderCell() && sliderCell()->isVertical(); }

void NSSlider::setDoubleValue(double doubleValue)
{
    Foundation::MainActor::assertIsolated("AppKit/NSSlider");
    // A value that is not a number ends at the bottom of the range.
    const double low = minValue();
    // With 0 to 10, 12 becomes 10 and -3 becomes 0. An inverted range collapses to its minimum:
    // min 5 with max 2 pins every value at 5.
    const double high = std::max(low, maxValue());
    NSControl::setDoubleValue(doubleValue >= low ? std::min(doubleValue, high) : low);
}

CoreGraphics::CGSize NSSlider::intrinsicContentSize() const { return {NSViewNoIntrinsicMetric, 20}; }

void NSSlider::track(const NSEvent& event)
{
    const CGPoint point = convertPoint(event.locationInWindow(), nullptr);
    // Runs only while tracking, and mouseDown starts tracking only with a slider cell.
    setDoubleValue(sliderCell()->valueForPoint({point.x - grabOffset.x, point.y - grabOffset.y}));
}

void NSSlider::mouseDown(const NSEvent& event)
{
    NSSliderCell* cell = sliderCell();
    if (!isEnabled() || !cell) {
        NSView::mouseDown(event);
        return;
    }
    tracking = true;
    const CGPoint point = convertPoint(event.locationInWindow(), nullptr);
    const CGRect knob = cell->knobRectFlipped(isFlipped());
    // Example: the knob's centre is at x 50 and the press is at 54, so the offset is 4. A drag to
    // 60 hands 56 to the cell, which measures from the knob's centre, so the knob follows without
    // a jump. A press off the knob uses no offset, so the knob jumps to the point.
    grabOffset = knob.contains(point) ? CGPoint{point.x - knob.midX(), point.y - knob.midY()} : CGPoint{};
    cell->highlight(true, bounds(), *this);
    track(event);
    if (isContinuous())
        sendAction(action(), target());
}

void NSSlider::mouseDragged(const NSEvent& event)
{
    if (!tracking) {
        NSView::mouseDragged(event);
        return;
    }
    track(event);
    if (isContinuous())
        sendAction(action(), target());
}

void NSSlider::mouseUp(const NSEvent& event)
{
    if (!tracking) {
        NSView::mouseUp(event);
        return;
    }
    tracking = false;
    track(event);
    if (NSSliderCell* cell = sliderCell())
        cell->highlight(false, bounds(), *this);
    sendAction(action(), target());
}

void NSSlider::keyDown(const NSEvent& event)
{
    const auto key = event.specialKey();
    // A range of 0 to 100 gives 5. An empty range gives 0, so every key passes on.
    const double step = (maxValue() - minValue()) / 20;
    double by = 0;
    if (key == NSEventSpecialKey::rightArrow || key == NSEventSpecialKey::upArrow)
        by = step;
    else if (key == NSEventSpecialKey::leftArrow || key == NSEventSpecialKey::downArrow)
        by = -step;
    if (by == 0 || !isEnabled()) {
        NSControl::keyDown(event);
        return;
    }
    setDoubleValue(doubleValue() + by);
    sendAction(action(), target());
}

} // namespace AppKit
