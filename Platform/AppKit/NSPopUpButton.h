#pragma once

#include "AppKit/NSButton.h"

#include <memory>
#include <vector>

namespace AppKit {

// A button that shows the selected item of its menu and lets the user choose another. Main
// thread.
class NSPopUpButton : public NSButton {
public:
    using NSButton::NSButton;

    // Selects the menu's first item, if it has one.
    void setMenu(std::shared_ptr<NSMenu> menu) override;
    // Leaves an empty menu with nothing selected.
    void removeAllItems();
    const std::vector<std::shared_ptr<NSMenuItem>>& itemArray() const;

    // -1 when nothing is selected.
    long indexOfSelectedItem() const { return selectedIndex; }
    std::shared_ptr<NSMenuItem> selectedItem() const;
    // An index outside the items selects nothing.
    void selectItem(long index);
    // Selects the first item with the tag; false, and the selection unchanged, when none has it.
    bool selectItemWithTag(long tag);

private:
    long selectedIndex = -1;
};

} // namespace AppKit
