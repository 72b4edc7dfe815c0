#pragma once

#include "AppKit/MenuDriver.h"

#include <functional>
#include <string>
#include <vector>

namespace AppKit {

// A menu driver for tests: answers each menu with the entry the script chose (none dismisses
// it), noting what it was shown, where and at what least width, and runs `whileOpen` while the
// menu shows.
class ScriptedMenuDriver final : public MenuDriver {
public:
    std::optional<std::size_t> popUpMenu(const std::vector<MenuEntry>& entries, std::optional<std::size_t> positioned,
                                         CoreGraphics::CGPoint at, CoreGraphics::CGFloat minimumWidth,
                                         const std::shared_ptr<NSWindow>&) override
    {
        width = minimumWidth;
        ++menus;
        titles.clear();
        for (const auto& entry : entries)
            titles.push_back(entry.title);
        shown = entries;
        positionedEntry = positioned;
        location = at;
        if (whileOpen)
            whileOpen();
        return answer;
    }

    std::optional<std::size_t> answer;
    std::function<void()> whileOpen;
    int menus = 0;
    std::vector<std::string> titles;
    std::vector<MenuEntry> shown; // the last menu's entries, submenus within
    std::optional<std::size_t> positionedEntry;
    CoreGraphics::CGPoint location;
    CoreGraphics::CGFloat width = 0;
};

} // namespace AppKit
