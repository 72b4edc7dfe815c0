#pragma once

#include "AppKit/MenuDriver.h"

namespace AppKit::detail {

// The presenter's menu driver: a menu shows as a borderless pop-up window of its own over the
// others, and runs in a tracking loop that takes events from the application's queue until the
// user chooses or dismisses it.
//
// - The mouse: the entry under the pointer lights up; releasing the button on an enabled command
//   chooses it, except the release that ends the click which opened the menu, which leaves it
//   open. A press outside the menu dismisses it.
// - Submenus: pointing at a submenu's entry opens it beside its row; pointing at another entry of
//   that menu closes it, unless the pointer heads for the submenu (it moves within the triangle
//   from where it was to the submenu's near edge) and goes on within a short while. Releasing
//   the button on a submenu's entry leaves the menus open.
// - The keyboard works in the deepest menu with a lit entry: the up and down arrows light the
//   previous and next enabled command or submenu entry, Return, Enter or Space choose the lit
//   command, and the right arrow (or those keys) open the lit submenu with its first entry lit.
//   The left arrow and Escape close the deepest submenu; Escape on the top level dismisses it.
//
// Main thread.
class PopUpMenuDriver final : public MenuDriver {
public:
    std::optional<std::size_t> popUpMenu(const std::vector<MenuEntry>& entries, std::optional<std::size_t> positionedEntry,
                                         CoreGraphics::CGPoint location, CoreGraphics::CGFloat minimumWidth,
                                         const std::shared_ptr<NSWindow>& window) override;
    void cancelTracking() override;
};

} // namespace AppKit::detail
