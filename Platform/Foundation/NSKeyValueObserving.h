#pragma once

namespace Foundation {

// What an observation of a property delivers, as bits: `initial` sends the value at once when
// observing starts, `new_` each value the property takes afterwards.
enum NSKeyValueObservingOptions : unsigned {
    NSKeyValueObservingOptionNew = 1u << 0,
    NSKeyValueObservingOptionOld = 1u << 1,
    NSKeyValueObservingOptionInitial = 1u << 2,
};

constexpr NSKeyValueObservingOptions operator|(NSKeyValueObservingOptions a, NSKeyValueObservingOptions b)
{
    return static_cast<NSKeyValueObservingOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

} // namespace Foundation
