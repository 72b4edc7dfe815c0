/*
 * Links a view to its cell: the control makes the cell in its frame initialiser, forwards value,
 * font, alignment and state to it, and keeps its own enabled, highlighted, tag and numeric fields
 * for use without one. Mouse tracking runs the press, drags and release through the tracking flag,
 * highlighting the cell and sending the action through the application.
 */
#include "AppKit/NSControl.h"

#include "Foundation/MainActor.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"

#include <cmath>
#include <limits>

namespace AppKit {

namespace {

NSCellClass& controlsCellClass()
{
    // Empty at first, so its make is null and a plain control gets no cell until a class is set.
    static NSCellClass cellClass;
    return cellClass;
}

} // namespace

void NSControl::initWithFrame(CoreGraphics::CGRect frame)
{
    setFrame(frame);
    // Called here rather than in a constructor, so the virtual cellClass answers for the subclass
    // actually made.
    const NSCellClass cellClass = this->cellClass();
    if (cellClass.make)
        setCell(cellClass.make());
}

NSCellClass NSControl::cellClassOfControls() { return controlsCellClass(); }

void NSControl::setCellClass(NSCellClass cellClass) { controlsCellClass() = cellClass; }

void NSControl::setCell(std::shared_ptr<NSCell> cell)
{
    controlCell = std::move(cell);
    if (controlCell) {
        // This is null when the control is not owned by a shared_ptr. The cell takes the control's
        // enabled state, so a state set before the cell existed carries over.
        controlCell->setControlView(std::static_pointer_cast<NSView>(weak_from_this().lock()));
        controlCell->setEnabled(enabled);
    }
    setNeedsDisplay(true);
}

long NSControl::tag() const
{
    const auto* actionCell = dynamic_cast<const NSActionCell*>(controlCell.get());
    return actionCell ? actionCell->tag() : ownTag;
}

void NSControl::setTag(long tag)
{
    if (auto* actionCell = dynamic_cast<NSActionCell*>(controlCell.get()))
        actionCell->setTag(tag);
    else
        ownTag = tag;
}

std::string NSControl::stringValue() const { return controlCell ? controlCell->stringValue() : std::string(); }

void NSControl::setStringValue(const std::string& string)
{
    if (!controlCell)
        return;
    controlCell->setStringValue(string);
    invalidateIntrinsicContentSize();
}

std::any NSControl::objectValue() const { return controlCell ? controlCell->objectValue() : std::any(); }

void NSControl::setObjectValue(std::any objectValue)
{
    if (!controlCell)
        return;
    controlCell->setObjectValue(std::move(objectValue));
    invalidateIntrinsicContentSize();
}

double NSControl::doubleValue() const { return controlCell ? controlCell->doubleValue() : value; }

void NSControl::setDoubleValue(double doubleValue)
{
    if (controlCell) {
        controlCell->setDoubleValue(doubleValue);
        invalidateIntrinsicContentSize();
    } else {
        value = doubleValue;
    }
    setNeedsDisplay(true);
}

namespace {

// The value truncated towards zero, held within the integer's range; not a number reads 0. (A
// plain conversion of a value beyond the range is undefined.)
template <class Integer>
Integer saturated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    // ldexp gives 2 to the power of the value bits, one past the largest value and exactly
    // representable, so clamping has no rounding error: for int, 2147483648.0 and above read
    // 2147483647, and -3.7 reads -3.
    if (value >= std::ldexp(1.0, std::numeric_limits<Integer>::digits))
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(value);
}

} // namespace

long NSControl::integerValue() const { return controlCell ? controlCell->integerValue() : saturated<long>(doubleValue()); }

void NSControl::setIntegerValue(long integerValue)
{
    // Goes through setObjectValue, which also invalidates the intrinsic size.
    if (controlCell)
        setObjectValue(integerValue);
    else
        value = static_cast<double>(integerValue);
}

int NSControl::intValue() const { return controlCell ? controlCell->intValue() : saturated<int>(doubleValue()); }

bool NSControl::isEnabled() const { return controlCell ? controlCell->isEnabled() : enabled; }

void NSControl::setEnabled(bool isEnabled)
{
    // Kept on the control too, so a cell set later picks it up in setCell.
    enabled = isEnabled;
    if (controlCell)
        controlCell->setEnabled(isEnabled);
    setNeedsDisplay(true);
}

void NSControl::setHighlighted(bool isHighlighted)
{
    highlighted = isHighlighted;
    if (controlCell)
        controlCell->setHighlighted(isHighlighted);
    setNeedsDisplay(true);
}

void NSControl::setFont(std::shared_ptr<NSFont> font)
{
    if (controlCell)
        controlCell->setFont(std::move(font));
    invalidateIntrinsicContentSize();
}

void NSControl::setAlignment(NSTextAlignment alignment)
{
    if (controlCell)
        controlCell->setAlignment(alignment);
    setNeedsDisplay(true);
}

void NSControl::setLineBreakMode(NSLineBreakMode mode)
{
    if (controlCell)
        controlCell->setLineBreakMode(mode);
    setNeedsDisplay(true);
}

void NSControl::sizeToFit()
{
    if (controlCell)
        setFrame({frame().origin, controlCell->cellSize()});
}

bool NSControl::sendAction(const std::optional<Selector>& action, const std::shared_ptr<NSObject>& target)
{
    Foundation::MainActor::assertIsolated("AppKit/NSControl");
    if (!action)
        return false;
    return NSApplication::shared()->sendAction(*action, target, shared_from_this());
}

void NSControl::drawRect(CoreGraphics::CGRect)
{
    // The whole bounds are drawn, whatever the dirty rectangle.
    if (controlCell)
        controlCell->drawWithFrame(bounds(), *this);
}

CoreGraphics::CGRect NSControl::focusRingMaskBounds() const
{
    // The cell only reads the view it is given.
    return controlCell ? controlCell->focusRingMaskBoundsForFrame(bounds(), const_cast<NSControl&>(*this)) : CoreGraphics::CGRect{};
}

void NSControl::drawFocusRingMask()
{
    if (controlCell)
        controlCell->drawFocusRingMaskWithFrame(bounds(), *this);
}

bool NSControl::inside(const NSEvent& event) const
{
    return bounds().contains(convertPoint(event.locationInWindow(), nullptr));
}

void NSControl::mouseDown(const NSEvent& event)
{
    // A disabled or cell-less control passes the press on and leaves tracking false, so drags and
    // the release follow it.
    if (!isEnabled() || !controlCell) {
        NSView::mouseDown(event);
        return;
    }
    tracking = true;
    controlCell->highlight(true, bounds(), *this);
    setNeedsDisplay(true);
    if (continuous)
        sendAction(controlAction, target());
}

void NSControl::mouseDragged(const NSEvent& event)
{
    // A press the control did not track went up the responder chain; its drags follow it.
    if (!tracking) {
        NSView::mouseDragged(event);
        return;
    }
    controlCell->highlight(inside(event), bounds(), *this);
    setNeedsDisplay(true);
    // A continuous control sends at each drag, but only while the pointer is inside.
    if (continuous && inside(event))
        sendAction(controlAction, target());
}

void NSControl::mouseUp(const NSEvent& event)
{
    if (!tracking) {
        NSView::mouseUp(event);
        return;
    }
    // Tracking ends before the action is sent, so the receiver finds the control no longer
    // tracking; a release outside sends nothing.
    tracking = false;
    controlCell->highlight(false, bounds(), *this);
    setNeedsDisplay(true);
    if (inside(event))
        sendAction(controlAction, target());
}

} // namespace AppKit
