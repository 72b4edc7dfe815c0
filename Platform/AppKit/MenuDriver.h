#pragma once

#include "CoreGraphics/CGGeometry.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AppKit {

class NSWindow;

// What a pop-up menu shows of one of its items. A menu's entries are numbered depth first: an
// entry, then its submenu's entries numbered alike, then the next entry.
struct MenuEntry {
    enum class Kind { command, separator, header, submenu };

    std::string title;
    Kind kind = Kind::command;
    bool enabled = true;
    // The entries a submenu entry opens to (none is an empty submenu).
    std::vector<MenuEntry> submenu{};
    // Lit as the menu opens where no entry is positioned, for the keys to step on from (a list's
    // current item); the first so marked of the top level.
    bool lit = false;
};

// How many numbers the entry takes: itself and every entry under it.
std::size_t numbersTaken(const MenuEntry& entry);

// Pops menus up and runs each until the user chooses an entry or dismisses it: the one way every
// menu of the process (AppKit's and SwiftUI's) reaches the user. With a display the presenter's
// driver shows menus on screen; without one no driver is set and a menu chooses nothing; tests set
// a driver that scripts the choice. Main thread.
class MenuDriver {
public:
    virtual ~MenuDriver() = default;

    // The driver menus use; null when none is set.
    static std::shared_ptr<MenuDriver> current();
    static void setCurrent(std::shared_ptr<MenuDriver> driver);

    // Shows the entries at a point of the window's space: the positioned entry (one of the top
    // level) over the point, or else the menu's top left at it; the top level at least
    // `minimumWidth` points wide (the control it opens from); submenus open from their entries.
    // Returns the number of the entry chosen (an enabled command at any depth), or none when the
    // user dismisses the menu.
    virtual std::optional<std::size_t> popUpMenu(const std::vector<MenuEntry>& entries, std::optional<std::size_t> positionedEntry,
                                                 CoreGraphics::CGPoint location, CoreGraphics::CGFloat minimumWidth,
                                                 const std::shared_ptr<NSWindow>& window) = 0;
    // Closes the menus open now as if the user dismissed them: their popUpMenu returns none. A
    // driver that shows no menus has none to close.
    virtual void cancelTracking() {}
    // The current driver's, when one is set: a modal alert or a sheet takes over from any menu.
    static void cancelCurrentTracking();
};

// The window a pop-up menu shows in on screen: borderless, at the pop-up menus' level, its entries
// placed as popUpMenu places them (the positioned entry lit, else the one marked lit), kept on the
// main screen; not yet ordered front. The presenter's driver runs its menus in it; a picture of a
// menu can show it as a child window. Main thread.
std::shared_ptr<NSWindow> makePopUpMenuWindow(const std::vector<MenuEntry>& entries, std::optional<std::size_t> positionedEntry,
                                              CoreGraphics::CGPoint location, CoreGraphics::CGFloat minimumWidth, const NSWindow& window);

} // namespace AppKit
