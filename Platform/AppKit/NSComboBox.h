#pragma once

#include "AppKit/NSComboBoxCell.h"
#include "AppKit/NSTextField.h"

#include <any>
#include <string>
#include <vector>

namespace AppKit {

// Posted by a combo box, with itself as object: as its list opens, after the user chose an item
// from it, and as it closes.
inline const std::string NSComboBoxWillPopUpNotification = "NSComboBoxWillPopUpNotification";
inline const std::string NSComboBoxSelectionDidChangeNotification = "NSComboBoxSelectionDidChangeNotification";
inline const std::string NSComboBoxWillDismissNotification = "NSComboBoxWillDismissNotification";

// A text field with a list of items to choose from (its cell keeps them). A click on the arrow
// button at its right end, or the down arrow key (with Option too) while the field has the
// keyboard, opens the list under the field through the menu driver, the item equal to the field's
// value lit, to choose from by mouse or keyboard. Choosing an item shows its value in the field (in
// the field editor too while the text is edited) and selects it. The box sends no action of its
// own for a choice: its owner hears of it through the selection notification, and the edit under
// way sends none for it either. Main thread.
class NSComboBox : public NSTextField {
public:
    using NSTextField::NSTextField;

    // The class of the cell a new combo box makes: NSComboBoxCell unless set otherwise.
    static NSCellClass cellClassOfComboBoxes();
    static void setCellClass(NSCellClass cellClass);
    NSCellClass cellClass() const override { return cellClassOfComboBoxes(); }

    // The cell's items and selection (see NSComboBoxCell); none without a combo box cell.
    std::size_t numberOfItems() const;
    void addItemWithObjectValue(std::any object);
    void addItemsWithObjectValues(const std::vector<std::any>& objects);
    void removeAllItems();
    std::any itemObjectValueAtIndex(long index) const;
    long indexOfSelectedItem() const;
    // Also shows the value in the field editor while the text is edited; posts nothing.
    void selectItemAtIndex(long index);

    // Opens the list under the field and runs it until the user chooses or dismisses it: posts
    // the will-pop-up notification, then, for a choice, selects the item and posts the
    // selection notification, and at last the will-dismiss one. Without a menu driver or a
    // window, or with no items, nothing happens.
    void popUpList();

    // A press on the arrow button opens the list; elsewhere it edits the text.
    void mouseDown(const NSEvent& event) override;
    // The down arrow in the field editor ("moveDown:") opens the list.
    bool doCommandBySelector(const Selector& selector) override;

private:
    NSComboBoxCell* comboBoxCell() const { return dynamic_cast<NSComboBoxCell*>(cell().get()); }
};

} // namespace AppKit
