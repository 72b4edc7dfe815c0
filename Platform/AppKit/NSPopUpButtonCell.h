#pragma once

#include "AppKit/NSButtonCell.h"
#include "AppKit/NSMenu.h"

#include <memory>
#include <string>

namespace AppKit {

// The cell of a pop-up button: its menu, the item selected in it, and the title it shows, with a
// chevron at its right. Frames are in the control view's space. Main thread.
//
// The layer's own decisions, where the platform leaves them open:
// - the title shown is the menu item's while usesItemFromMenu is off, else the first item's for
//   a pull-down and the selected item's for a pop-up; the image follows the same item;
// - a pop-up whose menu gains items while nothing is selected selects its first item; when the
//   selected item leaves the menu the first item (or, in an empty menu, nothing) is selected;
// - selectItem takes an item of a submenu too: it is the selected item, at index -1;
// - setTitle on a pop-up selects the top-level item of that title, if there is one, and never
//   adds an item (adding one would leave a phantom entry in the menu); on a pull-down it renames
//   the first item, and without usesItemFromMenu it renames the menu item.
class NSPopUpButtonCell : public NSButtonCell {
public:
    // A pop-up (not pulling down) cell.
    void initTextCell(const std::string& string) override;
    virtual void initTextCell(const std::string& string, bool pullsDown);

    const std::shared_ptr<NSMenu>& menu() const { return cellMenu; }
    // A pop-up selects the new menu's first item, if it has one.
    void setMenu(std::shared_ptr<NSMenu> menu);
    // A pull-down's menu drops from its edge and keeps no selection of its own; false when created.
    bool pullsDown() const { return pulling; }
    void setPullsDown(bool pullsDown) { pulling = pullsDown; }
    // Whether the title shown comes from the menu; true when created.
    bool usesItemFromMenu() const { return fromMenu; }
    void setUsesItemFromMenu(bool uses) { fromMenu = uses; }
    // The item whose title shows while usesItemFromMenu is off; null when none.
    const std::shared_ptr<NSMenuItem>& menuItem() const { return ownItem; }
    void setMenuItem(std::shared_ptr<NSMenuItem> item) { ownItem = std::move(item); }

    // Null when nothing is selected.
    std::shared_ptr<NSMenuItem> selectedItem() const { return selected; }
    // The selected item's place among the menu's own items; -1 when none is selected or it lies
    // in a submenu.
    long indexOfSelectedItem() const;
    // Null selects nothing.
    void selectItem(std::shared_ptr<NSMenuItem> item) { selected = std::move(item); }
    // An index outside the items selects nothing.
    void selectItemAtIndex(long index);

    std::string title() const override;
    void setTitle(std::string title) override;
    std::shared_ptr<NSImage> image() const override;

    // The title keeps clear of the chevron.
    CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const override;
    CoreGraphics::CGSize cellSizeForBounds(CoreGraphics::CGRect rect) const override;
    // The button's bezel, and the chevron.
    void drawBezelWithFrame(CoreGraphics::CGRect frame, NSView& view) override;

private:
    void menuItemsChanged();
    // The item whose title and image the cell shows; null when none.
    std::shared_ptr<NSMenuItem> titleItem() const;

    std::shared_ptr<NSMenu> cellMenu;
    std::shared_ptr<Foundation::AnyObject> addObservation;
    std::shared_ptr<Foundation::AnyObject> removeObservation;
    std::shared_ptr<NSMenuItem> selected;
    std::shared_ptr<NSMenuItem> ownItem;
    bool pulling = false;
    bool fromMenu = true;
};

} // namespace AppKit
