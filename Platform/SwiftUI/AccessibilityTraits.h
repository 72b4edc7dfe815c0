#pragma once

#include <cstdint>

namespace SwiftUI {

// What assistive technologies are told a view is, as a set.
struct AccessibilityTraits {
    std::uint32_t rawValue = 0;

    static constexpr AccessibilityTraits isButton() { return {1}; }

    constexpr bool contains(AccessibilityTraits other) const { return (rawValue & other.rawValue) == other.rawValue; }
};

} // namespace SwiftUI
