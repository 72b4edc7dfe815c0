#pragma once

#include "Lintel/Extensions/MenuPresentable.h"

#include "AppKit/NSMenu.h"
#include "AppKit/NSMenuItem.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Lintel {

namespace detail {

using MenuItems = std::vector<std::shared_ptr<AppKit::NSMenuItem>>;

// The item of a value, and its Option-key alternate when the value has one; without a given
// action or target the value's defaults serve.
MenuItems presentableItems(const MenuPresentable& value, const std::optional<AppKit::Selector>& action,
                           const std::shared_ptr<AppKit::NSObject>& target);
// An item titled so, with a submenu of the children's items when there are any.
std::shared_ptr<AppKit::NSMenuItem> submenuItem(const std::string& title, const std::vector<MenuItems>& children);
// The separator of a structure, told apart from value items by its tag.
std::shared_ptr<AppKit::NSMenuItem> structureSeparator();

} // namespace detail

// A tree of menu entries whose leaves are presentable values; a presentable type may name its own
// structure while it is still being declared. Main thread.
template <class T>
class MenuStructure {
public:
    static MenuStructure item(T value) { return MenuStructure(std::make_shared<const T>(std::move(value))); }
    static MenuStructure submenu(std::string title, std::vector<MenuStructure> children)
    {
        return MenuStructure(Submenu{std::move(title), std::move(children)});
    }
    static MenuStructure inlineTitle(std::string title) { return MenuStructure(InlineTitle{std::move(title)}); }
    static MenuStructure separator() { return MenuStructure(Separator{}); }

    // A submenu titled with the type's submenu title, with one item per case, in case order.
    static MenuStructure submenuOfAllCases()
        requires requires {
            { T::allCases() } -> std::ranges::range;
            { T::submenuTitle() } -> std::convertible_to<std::string>;
        }
    {
        std::vector<MenuStructure> children;
        for (const auto& value : T::allCases())
            children.push_back(item(value));
        return submenu(T::submenuTitle(), std::move(children));
    }

    // One or two items for a value, one item otherwise.
    detail::MenuItems menuItems(const std::optional<AppKit::Selector>& action = std::nullopt,
                                const std::shared_ptr<AppKit::NSObject>& target = nullptr) const
    {
        static_assert(std::derived_from<T, MenuPresentable>, "menu values present themselves");
        if (const auto* value = std::get_if<std::shared_ptr<const T>>(&entry))
            return detail::presentableItems(**value, action, target);
        if (const auto* submenu = std::get_if<Submenu>(&entry)) {
            std::vector<detail::MenuItems> children;
            for (const auto& child : submenu->children)
                children.push_back(child.menuItems(action, target));
            return {detail::submenuItem(submenu->title, children)};
        }
        if (const auto* title = std::get_if<InlineTitle>(&entry))
            return {AppKit::NSMenuItem::sectionHeader(title->title)};
        return {detail::structureSeparator()};
    }

    // The built menu of a submenu entry; null for other entries and for an empty submenu.
    std::shared_ptr<AppKit::NSMenu> menu() const
    {
        if (!std::holds_alternative<Submenu>(entry))
            return nullptr;
        return menuItems().front()->submenu();
    }

private:
    struct Submenu {
        std::string title;
        std::vector<MenuStructure> children;
    };
    struct InlineTitle {
        std::string title;
    };
    struct Separator {};

    using Entry = std::variant<std::shared_ptr<const T>, Submenu, InlineTitle, Separator>;

    explicit MenuStructure(Entry entry) : entry(std::move(entry)) {}

    Entry entry;
};

} // namespace Lintel
