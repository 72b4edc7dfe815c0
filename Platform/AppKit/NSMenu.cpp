#include "AppKit/NSMenu.h"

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

bool NSMenu::popUp(const std::shared_ptr<NSMenuItem>&, CoreGraphics::CGPoint, const std::shared_ptr<NSView>&)
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSMenu", "popUp");
    if (const auto updater = delegate())
        updater->menuNeedsUpdate(*this);
    return false;
}

} // namespace AppKit
