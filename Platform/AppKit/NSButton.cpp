/*
 * Forwards the button's properties to its NSButtonCell, which stores them. Changes that can alter
 * the cell's size (title, image, image position, border) invalidate the intrinsic size so layout
 * measures again; the others only redraw. Without a button cell, getters return fixed defaults and
 * setters store nothing, but still redraw or invalidate. A Space key and performClick advance the
 * cell's state before the action is sent; a release inside the bounds during tracking advances it
 * before NSControl's mouseUp.
 */
#include "AppKit/NSButton.h"

#include "AppKit/NSEvent.h"
#include "Foundation/MainActor.h"

namespace AppKit {

NSControlStateValue NSButton::state() const
{
    const auto* cell = buttonCell();
    return cell ? cell->state() : NSControlStateValueOff;
}

// State changes appearance, not size, so a redraw is enough.
void NSButton::setState(NSControlStateValue state)
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    if (auto* cell = buttonCell())
        cell->setState(state);
    setNeedsDisplay(true);
}

std::string NSButton::title() const
{
    const auto* cell = buttonCell();
    return cell ? cell->title() : std::string();
}

// The title sets the cell's size, so layout must re-measure.
void NSButton::setTitle(std::string title)
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    if (auto* cell = buttonCell())
        cell->setTitle(std::move(title));
    invalidateIntrinsicContentSize();
}

std::shared_ptr<NSImage> NSButton::image() const
{
    const auto* cell = buttonCell();
    return cell ? cell->image() : nullptr;
}

void NSButton::setImage(std::shared_ptr<NSImage> image)
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    if (auto* cell = buttonCell())
        cell->setImage(std::move(image));
    invalidateIntrinsicContentSize();
}

std::shared_ptr<NSImage> NSButton::alternateImage() const
{
    const auto* cell = buttonCell();
    return cell ? cell->alternateImage() : nullptr;
}

void NSButton::setAlternateImage(std::shared_ptr<NSImage> image)
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    if (auto* cell = buttonCell())
        cell->setAlternateImage(std::move(image));
    setNeedsDisplay(true);
}

NSCellImagePosition NSButton::imagePosition() const
{
    const auto* cell = buttonCell();
    return cell ? cell->imagePosition() : NSCellImagePosition::noImage;
}

void NSButton::setImagePosition(NSCellImagePosition position)
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    if (auto* cell = buttonCell())
        cell->setImagePosition(position);
    invalidateIntrinsicContentSize();
}

NSImageScaling NSButton::imageScaling() const
{
    const auto* cell = buttonCell();
    return cell ? cell->imageScaling() : NSImageScaling::proportionallyDown;
}

void NSButton::setImageScaling(NSImageScaling scaling)
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    if (auto* cell = buttonCell())
        cell->setImageScaling(scaling);
    setNeedsDisplay(true);
}

NSBezelStyle NSButton::bezelStyle() const
{
    const auto* cell = buttonCell();
    return cell ? cell->bezelStyle() : NSBezelStyle::rounded;
}

void NSButton::setBezelStyle(NSBezelStyle style)
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    if (auto* cell = buttonCell())
        cell->setBezelStyle(style);
    setNeedsDisplay(true);
}

// Uses the generic cell, not the button cell, so the border setting works with a cell of any
// class.
bool NSButton::isBordered() const { return cell() && cell()->isBordered(); }

void NSButton::setBordered(bool isBordered)
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    if (cell())
        cell()->setBordered(isBordered);
    invalidateIntrinsicContentSize();
}

void NSButton::setButtonType(NSButtonType type)
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    if (auto* cell = buttonCell())
        cell->setButtonType(type);
    setNeedsDisplay(true);
}

// The cell gets the bounds and this view for its highlight; the button redraws either way.
void NSButton::highlight(bool flag)
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    if (cell())
        cell()->highlight(flag, bounds(), *this);
    setNeedsDisplay(true);
}

// Does nothing when disabled. The state is advanced before the action is sent, so a target reading
// state() sees the new value. The highlight is removed only after the action returns.
void NSButton::performClick()
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    if (!isEnabled())
        return;
    highlight(true);
    if (auto* cell = buttonCell())
        cell->setNextState();
    sendAction(action(), target());
    highlight(false);
}

// Without a cell the size falls back to NSControl's.
CoreGraphics::CGSize NSButton::intrinsicContentSize() const
{
    return cell() ? cell()->cellSize() : NSControl::intrinsicContentSize();
}

void NSButton::keyDown(const NSEvent& event)
{
    // Only a single space character presses; every other key, Return included, goes to NSControl.
    if (event.characters() == " ") {
        performClick();
        return;
    }
    NSControl::keyDown(event);
}

void NSButton::mouseUp(const NSEvent& event)
{
    Foundation::MainActor::assertIsolated("AppKit/NSButton");
    // The release inside that ends a tracked press moves the state on before the action goes out,
    // whether or not the cell shows its highlight.
    auto* cell = buttonCell();
    // The state advances only when a tracked press is released inside the bounds, with the event
    // point converted from window coordinates. A release outside leaves the state as it was.
    // NSControl's mouseUp runs in both cases.
    if (cell && isTracking() && bounds().contains(convertPoint(event.locationInWindow(), nullptr)))
        cell->setNextState();
    NSControl::mouseUp(event);
}

} // namespace AppKit
