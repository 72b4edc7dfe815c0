#pragma once

#include "AppKit/NSButton.h"
#include "AppKit/NSPopUpButtonCell.h"

#include <memory>
#include <vector>

namespace AppKit {

// A button that shows the selected item of its menu and lets the user choose another, or (pulling
// down) a menu of commands under a title of its own. Its menu, selection and title are its
// NSPopUpButtonCell's (see there). Made with make<NSPopUpButton>(frame), a pop-up. Main thread.
class NSPopUpButton : public NSButton {
public:
    using NSButton::NSButton;

    // The frame, then the cell, made of the class's cell class and told whether it pulls down.
    void initWithFrame(CoreGraphics::CGRect frame) override;
    virtual void initWithFrame(CoreGraphics::CGRect frame, bool pullsDown);

    NSCellClass cellClass() const override { return NSCellClass::of<NSPopUpButtonCell>(); }
    // The cell as a pop-up button cell; null when it is another.
    NSPopUpButtonCell* popUpCell() const { return dynamic_cast<NSPopUpButtonCell*>(cell().get()); }

    // The cell's menu; null without a pop-up cell.
    std::shared_ptr<NSMenu> menu() const override;
    void setMenu(std::shared_ptr<NSMenu> menu) override;
    bool pullsDown() const;
    // The menu's, which decides whether its items enable themselves; true when created.
    bool autoenablesItems() const;
    void setAutoenablesItems(bool autoenables);
    // Empties the menu (making one when there is none); nothing stays selected.
    void removeAllItems();
    const std::vector<std::shared_ptr<NSMenuItem>>& itemArray() const;

    long indexOfSelectedItem() const;
    std::shared_ptr<NSMenuItem> selectedItem() const;
    // An index outside the items selects nothing.
    void selectItem(long index);
    // An item of the menu or of a submenu; null selects nothing.
    void selectItem(std::shared_ptr<NSMenuItem> item);
    // Selects the first item with the tag; false, and the selection unchanged, when none has it.
    bool selectItemWithTag(long tag);

    // A press, or Space while it has the keyboard, opens the menu through the menu driver: a
    // pop-up's over the button with the selected item on it, a pull-down's (all but its first
    // item, which is its title) under it. A choice selects the item, then sends the item's action
    // when it has one, else the button's; an item of a menu its delegate fills as it opens (an
    // Open Recent document) is a command, which is sent and not selected. Nothing happens while
    // disabled.
    void mouseDown(const NSEvent& event) override;
    void keyDown(const NSEvent& event) override;
    void popUpMenu();
};

} // namespace AppKit
