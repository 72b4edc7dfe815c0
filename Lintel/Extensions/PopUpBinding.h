#pragma once

#include "Lintel/Extensions/MenuStructure.h"
#include "Lintel/Extensions/NSControlPublisher.h"

#include "AppKit/NSPopUpButton.h"
#include "Combine/AnyCancellable.h"
#include "Combine/Sink.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <utility>
#include <vector>

namespace Lintel {

// A value a pop-up can edit: it presents itself as a menu item, converts to and from a raw value
// (which its items carry as represented object and, when an integer, as tag), and describes the
// menu of all its values.
template <class T>
concept PopUpValue = std::derived_from<T, MenuPresentable> && requires(const T& value, typename T::RawValue raw) {
    { value.rawValue() } -> std::convertible_to<typename T::RawValue>;
    { T::fromRawValue(raw) } -> std::same_as<std::optional<T>>;
    { T::menuDescription() } -> std::same_as<MenuStructure<T>>;
};

namespace detail {

// The main-thread check of the pop-up operations, citing "Lintel/NSPopUpButton" and the line.
void assertPopUpOnMainActor(std::source_location location = std::source_location::current()) noexcept;

// Empties the pop-up and gives it the menu.
void fillPopUp(AppKit::NSPopUpButton& popUp, std::shared_ptr<AppKit::NSMenu> menu);

// A represented object read as the raw type: integers as the number the menu builder boxed them
// in, when it fits; anything else as that very type.
template <class Raw>
std::optional<Raw> representedRawValue(const std::any& object)
{
    if constexpr (std::integral<Raw>) {
        if (const auto* number = std::any_cast<std::int64_t>(&object))
            return std::in_range<Raw>(*number) ? std::optional<Raw>(static_cast<Raw>(*number)) : std::nullopt;
        if (const auto* number = std::any_cast<std::uint64_t>(&object))
            return std::in_range<Raw>(*number) ? std::optional<Raw>(static_cast<Raw>(*number)) : std::nullopt;
    }
    if (const auto* raw = std::any_cast<Raw>(&object))
        return *raw;
    return std::nullopt;
}

} // namespace detail

// Selects the first item that carries the value's raw value; leaves the selection when none does.
template <PopUpValue T>
void selectItem(AppKit::NSPopUpButton& popUp, const T& value)
{
    detail::assertPopUpOnMainActor();
    const auto& items = popUp.itemArray();
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (detail::representedRawValue<typename T::RawValue>(items[index]->representedObject()) == value.rawValue()) {
            popUp.selectItem(static_cast<long>(index));
            return;
        }
    }
}

// Fills the pop-up with the menu of the value's type and shows the value.
template <PopUpValue T>
void configure(AppKit::NSPopUpButton& popUp, const T& value)
{
    detail::fillPopUp(popUp, T::menuDescription().menu());
    selectItem(popUp, value);
}

// The value of the selected item; nothing without a selection or when the item names no value.
template <PopUpValue T>
std::optional<T> selectedValue(const AppKit::NSPopUpButton& popUp)
{
    const auto item = popUp.selectedItem();
    if (!item)
        return std::nullopt;
    const auto raw = detail::representedRawValue<typename T::RawValue>(item->representedObject());
    return raw ? T::fromRawValue(*raw) : std::nullopt;
}

template <PopUpValue T>
T selectedValue(const AppKit::NSPopUpButton& popUp, T defaultValue)
{
    auto value = selectedValue<T>(popUp);
    return value ? std::move(*value) : std::move(defaultValue);
}

// Keeps the pop-up and a model value in step: each model value selects its item by tag (without
// sending the action), and each value the user chooses goes to the closure. Values without an
// integer raw value bind neither way. The pop-up is held weakly, so the subscriptions may outlive
// it. Both subscriptions go into the caller's set. Call it qualified, as Lintel::bind, since
// argument-dependent lookup also offers std::bind.
template <PopUpValue T>
void bind(AppKit::NSPopUpButton& popUp, const std::shared_ptr<Combine::Publisher<T, Combine::Never>>& model,
          std::function<void(T)> onChange, std::vector<Combine::AnyCancellable>& cancellables)
{
    using Raw = typename T::RawValue;
    detail::fillPopUp(popUp, T::menuDescription().menu());
    const auto weakPopUp = std::weak_ptr<AppKit::NSPopUpButton>(
        std::static_pointer_cast<AppKit::NSPopUpButton>(popUp.shared_from_this()));

    Combine::sink(*model, [weakPopUp]([[maybe_unused]] T value) {
        detail::assertPopUpOnMainActor();
        if constexpr (std::integral<Raw>) {
            if (const auto shown = weakPopUp.lock())
                shown->selectItemWithTag(static_cast<long>(value.rawValue()));
        }
    }).store(cancellables);

    Combine::sink(*publisher(popUp), [onChange = std::move(onChange)]([[maybe_unused]] const std::shared_ptr<AppKit::NSControl>& sender) {
        detail::assertPopUpOnMainActor();
        if constexpr (std::integral<Raw>) {
            const auto item = static_cast<const AppKit::NSPopUpButton&>(*sender).selectedItem();
            if (!item || !std::in_range<Raw>(item->tag()))
                return;
            if (auto value = T::fromRawValue(static_cast<Raw>(item->tag())))
                onChange(std::move(*value));
        }
    }).store(cancellables);
}

// Select the next (previous) enabled item that is not a separator, else the first (last) item
// whatever it is, then send the pop-up's action as a user's choice would. They are also the
// pop-up's action messages "selectNextItem:" and "selectPreviousItem:", whose sender is ignored.
void selectNextItem(AppKit::NSPopUpButton& popUp);
void selectPreviousItem(AppKit::NSPopUpButton& popUp);

inline const AppKit::Selector selectNextItemSelector = "selectNextItem:";
inline const AppKit::Selector selectPreviousItemSelector = "selectPreviousItem:";

namespace detail {

bool addPopUpStepActions();
inline const bool popUpStepActionsAdded = addPopUpStepActions();

} // namespace detail
} // namespace Lintel
