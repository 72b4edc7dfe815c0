/*
 * Keeps a combo box's items as object values, with the index of the selected one, and matches the
 * field's value against them. Titles come from formatting each item through a throwaway NSCell, so
 * the list and the field show values alike.
 */
#include "AppKit/NSComboBoxCell.h"

#include "AppKit/NSCell.h"

#include "Foundation/FloatParsing.h"
#include "Foundation/NumberObject.h"

#include <algorithm>

namespace AppKit {

using CoreGraphics::CGRect;

void NSComboBoxCell::addItemWithObjectValue(std::any object) { items.push_back(std::move(object)); }

void NSComboBoxCell::addItemsWithObjectValues(const std::vector<std::any>& objects)
{
    items.insert(items.end(), objects.begin(), objects.end());
}

void NSComboBoxCell::removeAllItems()
{
    items.clear();
    // Indexes name nothing once the items are gone, so the selection is dropped.
    selected = -1;
}

std::any NSComboBoxCell::itemObjectValueAtIndex(long index) const
{
    if (index < 0 || index >= static_cast<long>(items.size()))
        return {};
    return items[static_cast<std::size_t>(index)];
}

std::string NSComboBoxCell::itemTitleAtIndex(std::size_t index) const
{
    if (index >= items.size())
        return {};
    // An item shows as a cell shows the same object value.
    NSCell shown;
    shown.setObjectValue(items[index]);
    return shown.stringValue();
}

void NSComboBoxCell::selectItemAtIndex(long index)
{
    if (index < 0 || index >= static_cast<long>(items.size())) {
        selected = -1;
        return;
    }
    selected = index;
    setObjectValue(items[static_cast<std::size_t>(index)]);
}

long NSComboBoxCell::indexOfItemEqualToValue() const
{
    if (selected >= 0)
        return selected;
    const std::string text = stringValue();
    // The number comes from the object value, or else is parsed from the text, so a field showing
    // "2.50" matches a double item 2.5 whose title may differ. Among duplicates, the first match
    // wins.
    std::optional<double> number = Foundation::doubleValue(objectValue());
    if (!number)
        number = Foundation::doubleFromString(text);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::optional<double> itemNumber = Foundation::doubleValue(items[index]);
        if (itemTitleAtIndex(index) == text || (number && itemNumber && *number == *itemNumber))
            return static_cast<long>(index);
    }
    return -1;
}

CGRect NSComboBoxCell::buttonRectForBounds(CGRect rect) const
{
    const CoreGraphics::CGFloat width = std::min(buttonWidth, rect.size.width);
    // For example, bounds at x 0 with width 100 give the strip from x 82 to 100; a field narrower
    // than 18 is all button.
    return {{rect.maxX() - width, rect.origin.y}, {width, rect.size.height}};
}

CGRect NSComboBoxCell::drawingRectForBounds(CGRect rect) const
{
    CGRect inner = NSTextFieldCell::drawingRectForBounds(rect);
    // The right edge is cut back to the button's left edge, never widening the inherited rectangle
    // and never going below zero width: inner 2 to 98 with the button at 82 gives width 80.
    inner.size.width = std::max<CoreGraphics::CGFloat>(0, std::min(inner.maxX(), buttonRectForBounds(rect).minX()) - inner.origin.x);
    return inner;
}

void NSComboBoxCell::setStringValue(const std::string& string)
{
    // Setting the selected item's own title keeps the selection.
    if (selected >= 0 && string != itemTitleAtIndex(static_cast<std::size_t>(selected)))
        selected = -1;
    NSTextFieldCell::setStringValue(string);
}

} // namespace AppKit
