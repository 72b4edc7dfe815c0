#pragma once

#include "SwiftUI/View.h"

#include "AppKit/NSMenu.h"
#include "AppKit/NSWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace SwiftUI {

// How a window scene's window looks: with its title bar, or with its content reaching the top edge.
enum class WindowStyle { automatic, hiddenTitleBar };
// Whether the user can resize a window: freely, or never when its size follows its content's.
enum class WindowResizability { automatic, contentSize };
// Groups of the application menu's standard items.
enum class CommandGroupPlacement {
    appInfo // "About <name>"
};

// Commands that take the place of a standard group of the application menu: its buttons become
// items in their order, and whatever else it holds (a divider) separators.
struct CommandGroup {
    CommandGroup(CommandGroupPlacement replacing, std::vector<View> content)
        : placement(replacing)
        , content(std::move(content))
    {}

    CommandGroupPlacement placement;
    std::vector<View> content;
};

// A scene of one unique window, shown when the application starts, with its content, and the
// application menu's commands. Main thread.
class Window {
public:
    Window(std::string title, std::string id, View content);

    Window windowStyle(WindowStyle style) const;
    Window windowResizability(WindowResizability resizability) const;
    Window commands(std::vector<CommandGroup> groups) const;

    const std::string& title() const { return windowTitle; }
    const std::string& id() const { return identifier; }
    WindowStyle style() const { return windowStyleValue; }

    // The window: titled, closable and miniaturisable; its content view hosts the content at the
    // content's ideal size. With the hidden title bar the content fills the whole window; sized by
    // its content it cannot be resized. With a main menu, the menu shows in a strip over the
    // content's top edge (see AppKit::MenuBarView), where the hidden title bar would be.
    std::shared_ptr<AppKit::NSWindow> makeWindow(std::shared_ptr<AppKit::NSMenu> mainMenu = nullptr) const;
    // The menu bar: the application menu titled with the name, which holds "About <name>" (or
    // the commands in its place), a separator, and "Quit <name>" (Ctrl+Q).
    std::shared_ptr<AppKit::NSMenu> makeMainMenu(const std::string& applicationName) const;

private:
    std::string windowTitle;
    std::string identifier;
    View content;
    WindowStyle windowStyleValue = WindowStyle::automatic;
    WindowResizability resizabilityValue = WindowResizability::automatic;
    std::vector<CommandGroup> groups;
};

} // namespace SwiftUI
