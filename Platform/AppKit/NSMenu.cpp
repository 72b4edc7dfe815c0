/*
 * Holds a menu's items, posts a notification for each item added or removed, and shows the menu
 * through the process's MenuDriver. popUpChoosing has delegates update their menus and turns the
 * menu and its submenus into entries for the driver. Alongside the entries it builds a flat list
 * of items numbered in entry order, and maps the driver's chosen number back to an item. popUp
 * then sends that item's action through the shared application. Popping up must run on the main
 * actor.
 */
#include "AppKit/NSMenu.h"

#include "AppKit/MenuDriver.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Foundation/MainActor.h"
#include "Foundation/NotificationCenter.h"

#include <algorithm>

namespace AppKit {

void NSMenu::post(const std::string& notification)
{
    // A menu that no shared pointer holds has no object to post.
    if (const auto self = weak_from_this().lock())
        Foundation::NotificationCenter::defaultCenter().post(notification, self);
}

void NSMenu::setItems(std::vector<std::shared_ptr<NSMenuItem>> items)
{
    // Posts one removal for each old item, then one addition for each new item.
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
        // Items leave from the back, one notification after each.
        menuItems.pop_back();
        post(NSMenuDidRemoveItemNotification);
    }
}

const NSMenu* NSMenu::menuHolding(const NSMenuItem& item) const
{
    for (const auto& entry : menuItems) {
        if (entry.get() == &item)
            return this;
        // Depth first, so a submenu of an earlier item is searched before later items, and the
        // first match wins.
        if (const NSMenu* holder = entry->submenu() ? entry->submenu()->menuHolding(item) : nullptr)
            return holder;
    }
    return nullptr;
}

std::vector<MenuEntry> NSMenu::menuEntries(std::vector<std::shared_ptr<NSMenuItem>>& items, std::vector<const NSMenu*>& opening) const
{
    // opening holds only the menus on the path down; popping it afterwards lets two sibling items
    // share a submenu and open it both times.
    opening.push_back(this);
    std::vector<MenuEntry> entries;
    for (const auto& item : menuItems) {
        // Each item is listed before its submenu's items. For items A, B with a submenu holding C
        // and D, then E, the numbers are A 0, B 1, C 2, D 3, E 4.
        items.push_back(item);
        MenuEntry entry{item->title(), item->isSeparatorItem()   ? MenuEntry::Kind::separator
                                       : item->isSectionHeader() ? MenuEntry::Kind::header
                                                                 : MenuEntry::Kind::command,
                        item->isEnabled()};
        if (const auto& submenu = item->submenu()) {
            // A menu inside itself would open for ever: that entry stays closed.
            if (std::ranges::find(opening, submenu.get()) != opening.end()) {
                // Such an entry still shows as a submenu, disabled and with no entries.
                entry.enabled = false;
            } else {
                // Its entries go to the driver now, so its delegate fills it now.
                if (const auto updater = submenu->delegate())
                    updater->menuNeedsUpdate(*submenu);
                entry.submenu = submenu->menuEntries(items, opening);
            }
            // A submenu makes the entry a submenu even if the item is a separator or a header.
            entry.kind = MenuEntry::Kind::submenu;
        }
        entries.push_back(std::move(entry));
    }
    opening.pop_back();
    return entries;
}

bool NSMenu::popUp(const std::shared_ptr<NSMenuItem>& positioningItem, CoreGraphics::CGPoint location,
                   const std::shared_ptr<NSView>& view)
{
    const std::shared_ptr<NSMenuItem> item = popUpChoosing(positioningItem, location, view);
    if (!item)
        return false;
    // An item without an action still counts as chosen.
    if (const auto& action = item->action())
        NSApplication::shared()->sendAction(*action, item->target(), item);
    return true;
}

std::shared_ptr<NSMenuItem> NSMenu::popUpChoosing(const std::shared_ptr<NSMenuItem>& positioningItem, CoreGraphics::CGPoint location,
                                                  const std::shared_ptr<NSView>& view)
{
    Foundation::MainActor::assertIsolated("AppKit/NSMenu");
    // The top menu's delegate updates it before the driver or window is checked; submenu delegates
    // update later, in menuEntries.
    if (const auto updater = delegate())
        updater->menuNeedsUpdate(*this);
    const std::shared_ptr<MenuDriver> driver = MenuDriver::current();
    const std::shared_ptr<NSWindow> window = view ? view->window() : nullptr;
    if (!driver || !window)
        return nullptr;
    // The items as they were popped up, numbered as their entries: the menus may change while
    // they show.
    std::vector<std::shared_ptr<NSMenuItem>> items;
    std::vector<const NSMenu*> opening;
    std::optional<std::size_t> positioned;
    const std::vector<MenuEntry> entries = menuEntries(items, opening);
    // Only this menu's own entries are visited, so the positioning item is matched only among
    // them, and no match leaves the menu unpositioned.
    for (std::size_t number = 0, entry = 0; entry < entries.size(); number += numbersTaken(entries[entry++]))
        if (positioningItem && items[number] == positioningItem)
            positioned = number;
    // A zero-size rectangle at the point, converted to window coordinates.
    const CoreGraphics::CGRect inWindow = view->convert(CoreGraphics::CGRect{location, {}}, nullptr);
    const std::optional<std::size_t> chosen = driver->popUpMenu(entries, positioned, inWindow.origin, menuMinimumWidth, window);
    // A number past the recorded items counts as nothing chosen.
    return chosen && *chosen < items.size() ? items[*chosen] : nullptr;
}

} // namespace AppKit
