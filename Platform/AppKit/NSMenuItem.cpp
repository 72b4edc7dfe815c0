/*
 * Builds menu items: the constructor makes a command item, and the two factories turn such an item
 * into a disabled separator or section header with no action and no key equivalent.
 */
#include "AppKit/NSMenuItem.h"

namespace AppKit {

NSMenuItem::NSMenuItem(std::string title, std::optional<Selector> action, std::string keyEquivalent)
    : itemTitle(std::move(title)), itemAction(std::move(action)), key(std::move(keyEquivalent))
{}

std::shared_ptr<NSMenuItem> NSMenuItem::separatorItem()
{
    auto item = std::make_shared<NSMenuItem>("", std::nullopt, "");
    item->kind = Kind::separator;
    item->enabled = false;
    return item;
}

std::shared_ptr<NSMenuItem> NSMenuItem::sectionHeader(std::string title)
{
    auto item = std::make_shared<NSMenuItem>(std::move(title), std::nullopt, "");
    item->kind = Kind::sectionHeader;
    item->enabled = false;
    return item;
}

} // namespace AppKit
