#pragma once

#include "AppKit/NSTextFieldCell.h"

#include <any>
#include <cstddef>
#include <string>
#include <vector>

namespace AppKit {

// The cell of a combo box: the field's text and the items of its list, as object values shown as
// their text (a string, double, long or int; anything else shows as nothing). The list is
// opened through its arrow button, a strip at the right end of the frame that the text leaves
// free. Main thread.
class NSComboBoxCell : public NSTextFieldCell {
public:
    // The arrow button's width, the layer's own.
    static constexpr CoreGraphics::CGFloat buttonWidth = 18;

    std::size_t numberOfItems() const { return items.size(); }
    void addItemWithObjectValue(std::any object);
    void addItemsWithObjectValues(const std::vector<std::any>& objects);
    void removeAllItems();
    // Empty out of range.
    std::any itemObjectValueAtIndex(long index) const;
    // What the list shows for an item.
    std::string itemTitleAtIndex(std::size_t index) const;

    // The selected item; -1 when none (at first, and once the text no longer shows it).
    long indexOfSelectedItem() const { return selected; }
    // The item the field's value is: the selected one, else the first that shows the same text
    // or, where both are numbers, the same number; -1 when none is.
    long indexOfItemEqualToValue() const;
    // Selects the item and shows its value; -1 or an index out of range selects nothing and
    // keeps the value. Posts nothing: only a choice from the list does.
    void selectItemAtIndex(long index);

    // The strip at the right end of the rectangle where the arrow button lies.
    CoreGraphics::CGRect buttonRectForBounds(CoreGraphics::CGRect rect) const;
    // The inherited rectangle, less the arrow button's strip.
    CoreGraphics::CGRect drawingRectForBounds(CoreGraphics::CGRect rect) const override;
    // Text other than the selected item's leaves nothing selected.
    void setStringValue(const std::string& string) override;

private:
    std::vector<std::any> items;
    long selected = -1;
};

} // namespace AppKit
