#include "AppKit/NSMenu.h"

#include "AppKit/MenuDriver.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/ThreadRole.h"

namespace AppKit {

void NSMenu::post(const std::string& notification)
{
    // A menu that no shared pointer holds has no object to post.
    if (const auto self = weak_from_this().lock())
        Foundation::NotificationCenter::defaultCenter().post(notification, self);
}

void NSMenu::setItems(std::vector<std::shared_ptr<NSMenuItem>> items)
{
    removeAllItems();
    for (auto& item : items)
        addItem(std::move(item));
}

void NSMenu::addItem(std::shared_ptr<NSMenuItem> item)
{
    menuItems.push_back(std::move(item));
    post(NSMenuDidAddItemNotification);
}

void NSMenu::removeAllItems()
{
    while (!menuItems.empty()) {
        menuItems.pop_back();
        post(NSMenuDidRemoveItemNotification);
    }
}

bool NSMenu::popUp(const std::shared_ptr<NSMenuItem>& positioningItem, CoreGraphics::CGPoint location,
                   const std::shared_ptr<NSView>& view)
{
    const std::shared_ptr<NSMenuItem> item = popUpChoosing(positioningItem, location, view);
    if (!item)
        return false;
    if (const auto& action = item->action())
        NSApplication::shared()->sendAction(*action, item->target(), item);
    return true;
}

std::shared_ptr<NSMenuItem> NSMenu::popUpChoosing(const std::shared_ptr<NSMenuItem>& positioningItem, CoreGraphics::CGPoint location,
                                                  const std::shared_ptr<NSView>& view)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSMenu", "popUp");
    if (const auto updater = delegate())
        updater->menuNeedsUpdate(*this);
    const std::shared_ptr<MenuDriver> driver = MenuDriver::current();
    const std::shared_ptr<NSWindow> window = view ? view->window() : nullptr;
    if (!driver || !window)
        return nullptr;
    // The items as they were popped up: the menu may change while it shows.
    const std::vector<std::shared_ptr<NSMenuItem>> items = menuItems;
    std::vector<MenuEntry> entries;
    std::optional<std::size_t> positioned;
    for (const auto& item : items) {
        if (item == positioningItem)
            positioned = entries.size();
        const MenuEntry::Kind kind = item->isSeparatorItem()   ? MenuEntry::Kind::separator
                                     : item->isSectionHeader() ? MenuEntry::Kind::header
                                                               : MenuEntry::Kind::command;
        entries.push_back({item->title(), kind, item->isEnabled()});
    }
    const CoreGraphics::CGRect inWindow = view->convert(CoreGraphics::CGRect{location, {}}, nullptr);
    const std::optional<std::size_t> chosen = driver->popUpMenu(entries, positioned, inWindow.origin, window);
    return chosen ? items[*chosen] : nullptr;
}

} // namespace AppKit
