#pragma once

#include "SwiftUI/EventModifiers.h"

#include <cstdint>
#include <string>

namespace SwiftUI {

// A key as it is typed: the character it produces.
struct KeyEquivalent {
    std::string character;

    static KeyEquivalent escape() { return {"\x1b"}; }
    friend bool operator==(const KeyEquivalent&, const KeyEquivalent&) = default;
};

// One key press that reaches a focused view.
struct KeyPress {
    struct Phases {
        std::uint8_t rawValue = 0;

        static constexpr Phases down() { return {1}; }
        static constexpr Phases repeat() { return {2}; }
        static constexpr Phases up() { return {4}; }
        static constexpr Phases all() { return {7}; }

        constexpr bool contains(Phases other) const { return (rawValue & other.rawValue) == other.rawValue; }
        friend constexpr Phases operator|(Phases a, Phases b) { return {static_cast<std::uint8_t>(a.rawValue | b.rawValue)}; }
    };

    // What a key press handler did with the press: an ignored one goes on to the next handler out,
    // and at last to the text field.
    enum class Result { handled, ignored };

    KeyEquivalent key;
    std::string characters;
    EventModifiers modifiers;
    Phases phase;
};

} // namespace SwiftUI
