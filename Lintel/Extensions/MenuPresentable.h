#pragma once

#include "AppKit/NSImage.h"
#include "AppKit/NSObject.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Lintel {

// A value that describes its own menu item, typically one case of a set of choices. A type that
// lists its choices in a menu of their own also gives the menu's title as a static
// `submenuTitle()`. Properties a value has no use for answer nothing.
class MenuPresentable {
public:
    virtual ~MenuPresentable() = default;

    virtual long menuTag() const = 0;
    virtual std::string menuTitle() const = 0;
    virtual std::any menuRepresentedObject() const = 0;
    virtual std::shared_ptr<AppKit::NSImage> menuImage() const { return nullptr; }
    virtual std::shared_ptr<AppKit::NSImage> menuOnStateImage() const { return nullptr; }
    virtual std::shared_ptr<AppKit::NSImage> menuOffStateImage() const { return nullptr; }
    virtual std::shared_ptr<AppKit::NSImage> menuMixedStateImage() const { return nullptr; }
    // An alternate item is added only when it has both a tag and a title.
    virtual std::optional<long> alternateTag() const { return std::nullopt; }
    virtual std::optional<std::string> alternateTitle() const { return std::nullopt; }
    virtual std::any alternateRepresentedObject() const { return {}; }
    virtual std::shared_ptr<AppKit::NSObject> defaultTarget() const { return nullptr; }
    virtual std::optional<AppKit::Selector> defaultAction() const { return std::nullopt; }
};

// The number a menu item carries for an integer raw value: 64-bit signed or unsigned as the raw
// type is.
template <std::integral Raw>
std::any boxedRawValue(Raw raw)
{
    if constexpr (std::is_signed_v<Raw>)
        return static_cast<std::int64_t>(raw);
    else
        return static_cast<std::uint64_t>(raw);
}

// A presentable value whose raw value is an integer: its tag is the raw value, and so is its
// represented object, boxed as a number.
template <std::integral Raw>
class IntegerMenuPresentable : public MenuPresentable {
public:
    using RawValue = Raw;

    virtual Raw rawValue() const = 0;

    long menuTag() const override { return static_cast<long>(rawValue()); }
    std::any menuRepresentedObject() const override { return boxedRawValue(rawValue()); }
};

} // namespace Lintel
