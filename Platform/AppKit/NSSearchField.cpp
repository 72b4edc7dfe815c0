#include "AppKit/NSSearchField.h"

#include "AppKit/NSEvent.h"

namespace AppKit {

namespace {

NSCellClass& searchFieldsCellClass()
{
    static NSCellClass cellClass = NSCellClass::of<NSSearchFieldCell>();
    return cellClass;
}

} // namespace

NSCellClass NSSearchField::cellClassOfSearchFields() { return searchFieldsCellClass(); }

void NSSearchField::setCellClass(NSCellClass cellClass) { searchFieldsCellClass() = cellClass; }

void NSSearchField::mouseDown(const NSEvent& event)
{
    const auto* cell = searchCell();
    const CoreGraphics::CGPoint point = convertPoint(event.locationInWindow(), nullptr);
    if (isEnabled() && cell && cell->cancelButtonCell() && !stringValue().empty() &&
        cell->cancelButtonRectForBounds(bounds()).contains(point)) {
        setStringValue({});
        sendAction(action(), target());
        return;
    }
    NSTextField::mouseDown(event);
}

void NSSearchField::textDidChange(const Foundation::Notification& notification)
{
    NSTextField::textDidChange(notification);
    sendAction(action(), target());
}

bool NSSearchField::sendsActionAtEnd(NSTextMovement movement, bool) const { return movement == NSTextMovement::returnKey; }

} // namespace AppKit
