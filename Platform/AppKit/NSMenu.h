#pragma once

#include "AppKit/MenuDriver.h"
#include "AppKit/NSMenuDelegate.h"
#include "AppKit/NSMenuItem.h"

#include "CoreGraphics/CGGeometry.h"

#include <memory>
#include <string>
#include <vector>

namespace AppKit {

class NSView;

// Posted with the menu as object after an item joined it, and after one left it.
inline const std::string NSMenuDidAddItemNotification = "NSMenuDidAddItemNotification";
inline const std::string NSMenuDidRemoveItemNotification = "NSMenuDidRemoveItemNotification";

// A list of menu items, shown as a pop-up or a submenu. Held by shared pointer (as the object of
// its notifications). Main thread.
class NSMenu : public NSObject, public std::enable_shared_from_this<NSMenu> {
public:
    explicit NSMenu(std::string title = "") : menuTitle(std::move(title)) {}

    const std::string& title() const { return menuTitle; }
    const std::vector<std::shared_ptr<NSMenuItem>>& items() const { return menuItems; }
    // Each changes the items and tells observers of every item that left and every one that joined.
    void setItems(std::vector<std::shared_ptr<NSMenuItem>> items);
    void addItem(std::shared_ptr<NSMenuItem> item);
    void removeAllItems();
    long numberOfItems() const { return static_cast<long>(menuItems.size()); }

    // True when created. Validation of items is not modelled: items keep the enabled state they
    // are given either way.
    bool autoenablesItems() const { return autoenables; }
    void setAutoenablesItems(bool autoenables) { this->autoenables = autoenables; }
    // The least width the menu shows at, in points; 0 when created.
    CoreGraphics::CGFloat minimumWidth() const { return menuMinimumWidth; }
    void setMinimumWidth(CoreGraphics::CGFloat width) { menuMinimumWidth = width; }
    // The menu, or its submenu at any depth, that holds the item; null when none does.
    const NSMenu* menuHolding(const NSMenuItem& item) const;
    // Held weakly.
    std::shared_ptr<NSMenuDelegate> delegate() const { return menuDelegate.lock(); }
    void setDelegate(const std::shared_ptr<NSMenuDelegate>& delegate) { menuDelegate = delegate; }

    // Shows the menu with the item (none: no item) under the point, in the view's coordinates,
    // and runs until the user chooses or dismisses; true when an item was chosen, whose action is
    // then sent. The delegates of the menu and of its submenus at every depth update them first;
    // the process's menu driver shows it (without one, or outside a window, nothing is chosen).
    virtual bool popUp(const std::shared_ptr<NSMenuItem>& positioningItem, CoreGraphics::CGPoint location,
                       const std::shared_ptr<NSView>& view);
    // Shows the menu as popUp does and answers the item chosen, leaving its action unsent (a
    // pop-up button decides what a choice sends); null when nothing was chosen.
    std::shared_ptr<NSMenuItem> popUpChoosing(const std::shared_ptr<NSMenuItem>& positioningItem, CoreGraphics::CGPoint location,
                                              const std::shared_ptr<NSView>& view);

private:
    void post(const std::string& notification);
    // The entries the menu driver shows of the items, submenus within, and each item after the
    // items before it in the numbering of the entries. `opening` holds the menus being read.
    std::vector<MenuEntry> menuEntries(std::vector<std::shared_ptr<NSMenuItem>>& items, std::vector<const NSMenu*>& opening) const;

    std::string menuTitle;
    std::vector<std::shared_ptr<NSMenuItem>> menuItems;
    bool autoenables = true;
    CoreGraphics::CGFloat menuMinimumWidth = 0;
    std::weak_ptr<NSMenuDelegate> menuDelegate;
};

} // namespace AppKit
