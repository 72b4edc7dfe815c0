/*
 * Adds search behaviour to the text field: each edit, a cancel click over text and Escape over
 * text send the action at once, so an edit that ends sends it only on Return. The cell class is
 * one shared value for all search fields.
 */
#include "AppKit/NSSearchField.h"

#include "AppKit/NSEvent.h"
#include "Foundation/MainActor.h"

namespace AppKit {

namespace {

NSCellClass& searchFieldsCellClass()
{
    // Made once, on first use; setCellClass replaces it for each search field that asks
    // afterwards.
    static NSCellClass cellClass = NSCellClass::of<NSSearchFieldCell>();
    return cellClass;
}

} // namespace

NSCellClass NSSearchField::cellClassOfSearchFields() { return searchFieldsCellClass(); }

void NSSearchField::setCellClass(NSCellClass cellClass)
{
    Foundation::MainActor::assertIsolated("AppKit/NSSearchField");
    searchFieldsCellClass() = cellClass;
}

void NSSearchField::mouseDown(const NSEvent& event)
{
    Foundation::MainActor::assertIsolated("AppKit/NSSearchField");
    const auto* cell = searchCell();
    const CoreGraphics::CGPoint point = convertPoint(event.locationInWindow(), nullptr);
    // Matches when the cell draws the cancel button (only while there is text), so a click on that
    // spot in an empty field still edits.
    if (isEnabled() && cell && cell->cancelButtonCell() && !stringValue().empty() &&
        cell->cancelButtonRectForBounds(bounds()).contains(point)) {
        clear();
        return;
    }
    NSTextField::mouseDown(event);
}

void NSSearchField::textDidChange(const Foundation::Notification& notification)
{
    Foundation::MainActor::assertIsolated("AppKit/NSSearchField");
    NSTextField::textDidChange(notification);
    sendAction(action(), target());
}

bool NSSearchField::doCommandBySelector(const Selector& selector)
{
    Foundation::MainActor::assertIsolated("AppKit/NSSearchField");
    if (selector != "cancelOperation:")
        return NSTextField::doCommandBySelector(selector);
    // The owner hears of every change, so an empty field has nothing to take back: it ends editing.
    if (stringValue().empty())
        return false;
    clear();
    return true;
}

void NSSearchField::clear()
{
    setStringValue({});
    sendAction(action(), target());
}

bool NSSearchField::sendsActionAtEnd(NSTextMovement movement, bool) const { return movement == NSTextMovement::returnKey; }

} // namespace AppKit
