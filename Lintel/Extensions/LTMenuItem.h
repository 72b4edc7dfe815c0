#pragma once

#include "Lintel/Extensions/LTMenuType.h"
#include "Lintel/Extensions/MenuPresentable.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSMenu.h"
#include "AppKit/NSMenuItem.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Lintel {

// A menu item declared as a value and built into a menu item on demand. A default-made item is
// a separator. Main thread.
struct LTMenuItem {
    std::optional<std::string> title{};
    std::optional<AppKit::Selector> action{};
    std::weak_ptr<AppKit::NSObject> target{};
    std::optional<std::string> shortcutKey{};
    AppKit::NSEventModifierFlags modifiers = 0;
    LTMenuType menuType = LTMenuType::separator();
    std::optional<std::vector<LTMenuItem>> submenu{};
    std::optional<std::vector<std::shared_ptr<const MenuPresentable>>> submenuEnum{};
    std::optional<AppKit::Selector> submenuEmumSelector{};
    std::optional<long> tag{};
    std::optional<std::any> representedObject{};

    // Builds the item. A services item needs the application object and stops the process
    // without one.
    std::shared_ptr<AppKit::NSMenuItem> menuItem() const;

    // A menu of the built items, in order, whose items keep the enabled state they are given.
    static std::shared_ptr<AppKit::NSMenu> menu(const std::vector<LTMenuItem>& items);
};

} // namespace Lintel
