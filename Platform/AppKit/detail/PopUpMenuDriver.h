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
// - The keyboard: the up and down arrows light the previous and next enabled command, Return,
//   Enter or Space choose the lit one, Escape dismisses.
//
// Main thread.
class PopUpMenuDriver final : public MenuDriver {
public:
    std::optional<std::size_t> popUpMenu(const std::vector<MenuEntry>& entries, std::optional<std::size_t> positionedEntry,
                                         CoreGraphics::CGPoint location, const std::shared_ptr<NSWindow>& window) override;
};

} // namespace AppKit::detail
