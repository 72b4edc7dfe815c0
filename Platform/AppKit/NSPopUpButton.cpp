#include "AppKit/NSPopUpButton.h"

#include "Foundation/ThreadRole.h"

#include <algorithm>

namespace AppKit {

void NSPopUpButton::setMenu(std::shared_ptr<NSMenu> menu)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSPopUpButton", "setMenu");
    NSButton::setMenu(std::move(menu));
    selectItem(0);
}

void NSPopUpButton::removeAllItems()
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSPopUpButton", "removeAllItems");
    if (menu())
        menu()->removeAllItems();
    else
        NSButton::setMenu(std::make_shared<NSMenu>());
    selectedIndex = -1;
}

const std::vector<std::shared_ptr<NSMenuItem>>& NSPopUpButton::itemArray() const
{
    static const std::vector<std::shared_ptr<NSMenuItem>> none;
    return menu() ? menu()->items() : none;
}

std::shared_ptr<NSMenuItem> NSPopUpButton::selectedItem() const
{
    const auto& items = itemArray();
    return selectedIndex >= 0 && selectedIndex < static_cast<long>(items.size()) ? items[selectedIndex] : nullptr;
}

void NSPopUpButton::selectItem(long index)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSPopUpButton", "selectItem");
    selectedIndex = index >= 0 && index < static_cast<long>(itemArray().size()) ? index : -1;
}

bool NSPopUpButton::selectItemWithTag(long tag)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSPopUpButton", "selectItemWithTag");
    const auto& items = itemArray();
    const auto found = std::ranges::find_if(items, [tag](const auto& item) { return item->tag() == tag; });
    if (found == items.end())
        return false;
    selectItem(found - items.begin());
    return true;
}

} // namespace AppKit
