#pragma once

#include "Foundation/Bundle.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

namespace Foundation {

// A named colour of a module's asset catalogue: its asset name and the bundle that holds it,
// from which the drawing layer makes the colour.
struct ColorResource {
    std::string_view name;
    std::shared_ptr<Bundle> bundle;
};

// A named picture of a module's asset catalogue, as ColorResource.
struct ImageResource {
    std::string_view name;
    std::shared_ptr<Bundle> bundle;
};

// An asset name as a template argument, so that each resource symbol gets a one-time value of its own.
template <std::size_t size>
struct AssetName {
    constexpr AssetName(const char (&name)[size]) { std::copy_n(name, size, text); }
    constexpr std::string_view view() const { return {text, size - 1}; }

    char text[size];
};

// The resource symbol of an asset in the bundle that `bundle()` gives: made on first use from any
// thread (which finds the bundle on the way), then kept; every read gives the same value.
template <class Resource, AssetName name, const std::shared_ptr<Bundle>& (*bundle)()>
const Resource& resourceSymbol()
{
    static const Resource resource{name.view(), bundle()};
    return resource;
}

} // namespace Foundation
