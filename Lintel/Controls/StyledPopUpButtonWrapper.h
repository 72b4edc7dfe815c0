#pragma once

#include "Lintel/Controls/StyledPopUpButton.h"
#include "Lintel/Extensions/Displayable.h"

#include "AppKit/NSImage.h"
#include "AppKit/NSMenu.h"
#include "Foundation/MainActor.h"
#include "SwiftUI/Binding.h"
#include "SwiftUI/NSViewRepresentable.h"

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Lintel {

// One entry of a pop-up's menu as SwiftUI describes it: a value to choose with its title and
// image, a divider, or a submenu of further entries. Main thread.
template <std::equality_comparable T>
struct PopupItem {
    std::optional<T> object;
    std::string title;
    std::shared_ptr<AppKit::NSImage> image;
    bool isDivider = false;
    bool isEnabled = true;
    // Entries of a submenu under this one; none for a plain entry (an empty list still makes one).
    std::optional<std::vector<PopupItem>> subMenu;

    PopupItem(std::optional<T> object, std::string title, std::shared_ptr<AppKit::NSImage> image = nullptr, bool isEnabled = true)
        : object(std::move(object)), title(std::move(title)), image(std::move(image)), isEnabled(isEnabled)
    {}
    explicit PopupItem(bool isDivider) : isDivider(isDivider) {}

    static PopupItem divider() { return PopupItem(true); }
    // The value's display text as the title; the value itself when it is a T.
    template <std::derived_from<Displayable> D>
    static PopupItem displaying(const D& value, std::shared_ptr<AppKit::NSImage> image = nullptr)
    {
        std::optional<T> object;
        if constexpr (std::is_convertible_v<const D&, T>)
            object = value;
        return PopupItem(std::move(object), value.displayText(), std::move(image));
    }
};

template <std::equality_comparable T>
class StyledPopUpButtonWrapperCoordinator;

namespace detail {
// The main-thread check of the wrapper's entry points.
inline void assertWrapperOnMainActor(std::source_location location = std::source_location::current()) noexcept
{
    Foundation::MainActor::assertIsolated("Lintel/StyledPopUpButtonWrapper", location);
}
} // namespace detail

// A StyledPopUpButton in a SwiftUI hierarchy: its menu built from the items, showing the item
// whose value equals the binding's, and writing the value of the item the user chooses back
// through the binding. Every update builds the menu afresh; the fixed width counts only when the
// pop-up is made. Main thread.
template <std::equality_comparable T>
class StyledPopUpButtonWrapper {
public:
    using NSViewType = StyledPopUpButton;
    using Coordinator = StyledPopUpButtonWrapperCoordinator<T>;
    using Context = SwiftUI::NSViewRepresentableContext<StyledPopUpButtonWrapper>;
    // The action of every item, sent to the coordinator.
    static inline const AppKit::Selector menuItemSelectedSelector = "menuItemSelected:";

    StyledPopUpButtonWrapper(std::vector<PopupItem<T>> items, SwiftUI::Binding<T> selection, std::optional<std::string> label,
                             std::optional<CoreGraphics::CGFloat> fixedWidth)
        : items(std::move(items)), selection(std::move(selection)), label(std::move(label)), fixedWidth(fixedWidth)
    {}

    std::vector<PopupItem<T>> items;
    SwiftUI::Binding<T> selection;
    std::optional<std::string> label;
    std::optional<CoreGraphics::CGFloat> fixedWidth;

    std::shared_ptr<Coordinator> makeCoordinator() const { return std::make_shared<Coordinator>(selection); }

    std::shared_ptr<StyledPopUpButton> makeNSView(Context& context) const
    {
        detail::assertWrapperOnMainActor();
        auto popUp = StyledPopUpButton::make(CoreGraphics::CGRect{}, false, fixedWidth);
        popUp->setLabel(label);
        popUp->setAutoenablesItems(false);
        fillMenu(*popUp, context);
        return popUp;
    }

    void updateNSView(StyledPopUpButton& popUp, Context& context) const
    {
        detail::assertWrapperOnMainActor();
        popUp.removeAllItems();
        fillMenu(popUp, context);
        popUp.setLabel(label);
        context.coordinator->selection = selection;
    }

    // The menu's items, each followed at once by the items of its submenu, depth first.
    static std::vector<std::shared_ptr<AppKit::NSMenuItem>> flattenedItems(const AppKit::NSMenu& menu)
    {
        std::vector<std::shared_ptr<AppKit::NSMenuItem>> flattened;
        for (const auto& item : menu.items()) {
            flattened.push_back(item);
            if (item->submenu())
                for (auto& inner : flattenedItems(*item->submenu()))
                    flattened.push_back(std::move(inner));
        }
        return flattened;
    }

private:
    void fillMenu(StyledPopUpButton& popUp, Context& context) const
    {
        const auto menu = popUp.menu();
        if (!menu)
            return;
        std::vector<std::shared_ptr<AppKit::NSMenuItem>> built;
        for (const auto& item : items)
            built.push_back(menuItem(item, context.coordinator));
        menu->setItems(std::move(built));
        const T current = selection.wrappedValue();
        for (const auto& item : flattenedItems(*menu)) {
            const auto* value = std::any_cast<T>(&item->representedObject());
            if (value && *value == current) {
                popUp.selectItem(item);
                popUp.setTitle(item->title());
                return;
            }
        }
    }

    static std::shared_ptr<AppKit::NSMenuItem> menuItem(const PopupItem<T>& item, const std::shared_ptr<Coordinator>& target)
    {
        if (item.isDivider)
            return AppKit::NSMenuItem::separatorItem();
        auto menuItem = std::make_shared<AppKit::NSMenuItem>(item.title, menuItemSelectedSelector, "");
        menuItem->setTarget(target);
        menuItem->setRepresentedObject(item.object ? std::any(*item.object) : std::any());
        menuItem->setEnabled(item.isEnabled);
        menuItem->setImage(item.image);
        if (item.subMenu) {
            auto submenu = std::make_shared<AppKit::NSMenu>();
            submenu->setAutoenablesItems(false);
            for (const auto& entry : *item.subMenu)
                submenu->addItem(StyledPopUpButtonWrapper::menuItem(entry, target));
            menuItem->setSubmenu(std::move(submenu));
        }
        return menuItem;
    }
};

// The target of every item of a wrapper's pop-up: a chosen item's value goes through the binding
// of the latest wrapper. Made only from a binding. Main thread.
template <std::equality_comparable T>
class StyledPopUpButtonWrapperCoordinator : public AppKit::NSObject {
public:
    explicit StyledPopUpButtonWrapperCoordinator(SwiftUI::Binding<T> selection) : selection(std::move(selection)) {}

    // Writes the item's value into the binding; an item without a value of type T changes nothing.
    void menuItemSelected(const AppKit::NSMenuItem& sender)
    {
        detail::assertWrapperOnMainActor();
        if (const auto* value = std::any_cast<T>(&sender.representedObject()))
            selection.setWrappedValue(*value);
    }

    bool tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        const auto* item = dynamic_cast<const AppKit::NSMenuItem*>(sender.get());
        if (action != StyledPopUpButtonWrapper<T>::menuItemSelectedSelector || !item)
            return NSObject::tryToPerform(action, sender);
        menuItemSelected(*item);
        return true;
    }

    SwiftUI::Binding<T> selection;
};

} // namespace Lintel
