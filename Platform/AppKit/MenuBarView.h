#pragma once

#include "AppKit/NSEvent.h"
#include "AppKit/NSView.h"

#include <memory>
#include <optional>
#include <vector>

namespace AppKit {

class NSMenu;

// The application's main menu in its window, for desktops without a menu bar of their own: a
// strip of menu titles across the window's top. A click on a title, or F10 for the first menu,
// pops that menu up below its title (the arrows, Return and Escape then work it); choosing an item
// sends its action. (The items' key equivalents are the application's: see NSApplication.) Main
// thread.
class MenuBarView final : public NSView {
public:
    static constexpr CoreGraphics::CGFloat height = 24;

    MenuBarView(std::shared_ptr<NSMenu> mainMenu, CoreGraphics::CGFloat width);

    // Opens the first menu at F10; false for any other event.
    bool performKeyEquivalent(const NSEvent& event);

    void drawRect(CoreGraphics::CGRect dirtyRect) override;
    void mouseDown(const NSEvent& event) override;
    // Each title's place in the view, in the menu's order.
    std::vector<CoreGraphics::CGRect> titleFrames() const;

private:
    void popUpMenu(std::size_t index);

    std::shared_ptr<NSMenu> menu;
    std::optional<std::size_t> openMenu;
};

} // namespace AppKit
