/*
 * Turns one menu-structure entry into AppKit items. presentableItems builds a value's item and,
 * when it has one, its Option alternate. submenuItem flattens each child's item list, in order,
 * into one submenu. structureSeparator marks separators by a fixed tag. MenuStructure::menuItems
 * calls these for each entry, recursing into children before submenuItem gathers them.
 */
#include "Lintel/Extensions/MenuStructure.h"

namespace Lintel::detail {
namespace {

constexpr long separatorTag = -1000;

} // namespace

MenuItems presentableItems(const MenuPresentable& value, const std::optional<AppKit::Selector>& action,
                           const std::shared_ptr<AppKit::NSObject>& target)
{
    const auto itemAction = action ? action : value.defaultAction();
    const auto itemTarget = target ? target : value.defaultTarget();
    auto item = std::make_shared<AppKit::NSMenuItem>(value.menuTitle(), itemAction, "");
    item->setTag(value.menuTag());
    item->setRepresentedObject(value.menuRepresentedObject());
    item->setImage(value.menuImage());
    item->setOnStateImage(value.menuOnStateImage());
    item->setOffStateImage(value.menuOffStateImage());
    item->setMixedStateImage(value.menuMixedStateImage());
    item->setTarget(itemTarget);
    MenuItems items{item};
    const auto alternateTag = value.alternateTag();
    const auto alternateTitle = value.alternateTitle();
    // The alternate needs both a tag and a title; with only one of them, the value gets a single
    // item.
    if (alternateTag && alternateTitle) {
        auto alternate = std::make_shared<AppKit::NSMenuItem>(*alternateTitle, itemAction, "");
        alternate->setTag(*alternateTag);
        alternate->setRepresentedObject(value.alternateRepresentedObject());
        alternate->setTarget(itemTarget);
        // Flagged as alternate with the Option mask, it stands in for the item before it while
        // Option is held, so it is pushed right after that item and shares its action and target.
        alternate->setAlternate(true);
        alternate->setKeyEquivalentModifierMask(AppKit::NSEventModifierFlagOption);
        items.push_back(std::move(alternate));
    }
    return items;
}

std::shared_ptr<AppKit::NSMenuItem> submenuItem(const std::string& title, const std::vector<MenuItems>& children)
{
    auto item = std::make_shared<AppKit::NSMenuItem>(title, std::nullopt, "");
    // With no children the item gets no submenu, so MenuStructure::menu yields null for it.
    if (children.empty())
        return item;
    auto submenu = std::make_shared<AppKit::NSMenu>(title);
    for (const auto& child : children)
        for (const auto& childItem : child)
            submenu->addItem(childItem);
    item->setSubmenu(std::move(submenu));
    return item;
}

std::shared_ptr<AppKit::NSMenuItem> structureSeparator()
{
    auto separator = AppKit::NSMenuItem::separatorItem();
    separator->setTag(separatorTag);
    return separator;
}

} // namespace Lintel::detail
