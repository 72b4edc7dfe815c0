#pragma once

#include "AppKit/NSMenuDelegate.h"
#include "AppKit/NSMenuItem.h"

#include "CoreGraphics/CGGeometry.h"

#include <memory>
#include <string>
#include <vector>

namespace AppKit {

class NSView;

// A list of menu items, shown as a pop-up or a submenu. Main thread.
class NSMenu : public NSObject {
public:
    explicit NSMenu(std::string title = "") : menuTitle(std::move(title)) {}

    const std::string& title() const { return menuTitle; }
    const std::vector<std::shared_ptr<NSMenuItem>>& items() const { return menuItems; }
    void setItems(std::vector<std::shared_ptr<NSMenuItem>> items) { menuItems = std::move(items); }
    void addItem(std::shared_ptr<NSMenuItem> item) { menuItems.push_back(std::move(item)); }
    void removeAllItems() { menuItems.clear(); }
    long numberOfItems() const { return static_cast<long>(menuItems.size()); }

    // True when created. Validation of items is not modelled: items keep the enabled state they
    // are given either way.
    bool autoenablesItems() const { return autoenables; }
    void setAutoenablesItems(bool autoenables) { this->autoenables = autoenables; }
    // Held weakly.
    std::shared_ptr<NSMenuDelegate> delegate() const { return menuDelegate.lock(); }
    void setDelegate(const std::shared_ptr<NSMenuDelegate>& delegate) { menuDelegate = delegate; }

    // Shows the menu with the item (none: no item) under the point, in the view's coordinates,
    // and runs until the user chooses or dismisses; true when an item was chosen, whose action is
    // then sent. The delegate updates the menu first; the process's menu driver shows it (without
    // one, or outside a window, nothing is chosen).
    virtual bool popUp(const std::shared_ptr<NSMenuItem>& positioningItem, CoreGraphics::CGPoint location,
                       const std::shared_ptr<NSView>& view);

private:
    std::string menuTitle;
    std::vector<std::shared_ptr<NSMenuItem>> menuItems;
    bool autoenables = true;
    std::weak_ptr<NSMenuDelegate> menuDelegate;
};

} // namespace AppKit
