/*
 * Forwards the segment accessors to the segmented cell, answering 0, none or -1 without one, and
 * asks for redrawing or a new intrinsic size after each change. Mouse tracking keeps the pressed
 * segment in pressedOn and mirrors it into the cell for drawing. A release on the same enabled
 * segment chooses it. The arrows move the cell's key segment, and Space chooses it.
 */
#include "AppKit/NSSegmentedControl.h"

#include "AppKit/NSEvent.h"

#include <algorithm>
#include <utility>

namespace AppKit {

long NSSegmentedControl::segmentCount() const { return segmentedCell() ? segmentedCell()->segmentCount() : 0; }

void NSSegmentedControl::setSegmentCount(long count)
{
    if (auto* cell = segmentedCell())
        cell->setSegmentCount(count);
    // Count, labels and widths change the cell's size, which is the intrinsic size; enabling and
    // selecting only redraw.
    invalidateIntrinsicContentSize();
}

std::optional<std::string> NSSegmentedControl::labelForSegment(long segment) const
{
    return segmentedCell() ? segmentedCell()->labelForSegment(segment) : std::nullopt;
}

void NSSegmentedControl::setLabel(std::string label, long segment)
{
    if (auto* cell = segmentedCell())
        cell->setLabel(std::move(label), segment);
    invalidateIntrinsicContentSize();
}

CoreGraphics::CGFloat NSSegmentedControl::widthForSegment(long segment) const
{
    return segmentedCell() ? segmentedCell()->widthForSegment(segment) : 0;
}

void NSSegmentedControl::setWidth(CoreGraphics::CGFloat width, long segment)
{
    if (auto* cell = segmentedCell())
        cell->setWidth(width, segment);
    invalidateIntrinsicContentSize();
}

void NSSegmentedControl::setEnabled(bool enabled, long segment)
{
    if (auto* cell = segmentedCell())
        cell->setEnabled(enabled, segment);
    setNeedsDisplay(true);
}

long NSSegmentedControl::selectedSegment() const { return segmentedCell() ? segmentedCell()->selectedSegment() : -1; }

void NSSegmentedControl::setSelectedSegment(long segment)
{
    if (auto* cell = segmentedCell())
        cell->setSelectedSegment(segment);
    setNeedsDisplay(true);
}

CoreGraphics::CGSize NSSegmentedControl::intrinsicContentSize() const
{
    return cell() ? cell()->cellSize() : NSControl::intrinsicContentSize();
}

bool NSSegmentedControl::becomeFirstResponder()
{
    // With no selection (-1), the keyboard lands on the first segment.
    if (auto* cell = segmentedCell())
        cell->setKeySegment(std::max(0L, cell->selectedSegment()));
    setNeedsDisplay(true);
    return true;
}

void NSSegmentedControl::choose(long segment)
{
    auto* cell = segmentedCell();
    // isEnabledForSegment is false for any index outside the segments, so -1 does nothing here.
    if (!cell || !isEnabled() || !cell->isEnabledForSegment(segment))
        return;
    // A click moves the keyboard's place too: Space and the arrows go on from the chosen segment.
    cell->setKeySegment(segment);
    cell->setSelectedSegment(segment);
    setNeedsDisplay(true);
    sendAction(action(), target());
}

void NSSegmentedControl::keyDown(const NSEvent& event)
{
    auto* cell = segmentedCell();
    const auto key = event.specialKey();
    if (cell && (key == NSEventSpecialKey::leftArrow || key == NSEventSpecialKey::rightArrow)) {
        const long step = key == NSEventSpecialKey::rightArrow ? 1 : -1;
        // The key segment stays within the segments. With 3 segments and key 2, the right arrow
        // gives clamp(3, 0, 2) = 2. With none, max(0, -1) keeps it at 0.
        cell->setKeySegment(std::clamp(cell->keySegment() + step, 0L, std::max(0L, cell->segmentCount() - 1)));
        setNeedsDisplay(true);
        return;
    }
    if (cell && event.characters() == " ") {
        choose(cell->keySegment());
        return;
    }
    NSControl::keyDown(event);
}

long NSSegmentedControl::segmentUnder(const NSEvent& event) const
{
    const auto* cell = segmentedCell();
    if (!cell)
        return -1;
    // The window point is taken into this view's space and matched against segments laid over
    // bounds().
    const long segment = cell->segmentAtPoint(convertPoint(event.locationInWindow(), nullptr), bounds());
    return cell->isEnabledForSegment(segment) ? segment : -1;
}

void NSSegmentedControl::mouseDown(const NSEvent& event)
{
    auto* cell = segmentedCell();
    if (!cell || !isEnabled())
        return;
    // A press off any enabled segment stores -1, so the drags and release that follow are ignored.
    pressedOn = segmentUnder(event);
    cell->setPressedSegment(pressedOn);
    setNeedsDisplay(true);
}

void NSSegmentedControl::mouseDragged(const NSEvent& event)
{
    auto* cell = segmentedCell();
    if (!cell || pressedOn < 0)
        return;
    // Dragging off the segment unpresses it, and dragging back presses it again.
    cell->setPressedSegment(segmentUnder(event) == pressedOn ? pressedOn : -1);
    setNeedsDisplay(true);
}

void NSSegmentedControl::mouseUp(const NSEvent& event)
{
    auto* cell = segmentedCell();
    if (!cell || pressedOn < 0)
        return;
    const long released = segmentUnder(event);
    // The press ends here either way. Since pressed is at least 0, equality means the release hit
    // that same enabled segment.
    const long pressed = std::exchange(pressedOn, -1);
    cell->setPressedSegment(-1);
    setNeedsDisplay(true);
    if (released == pressed)
        choose(released);
}

} // namespace AppKit
