/*
 * Holds a set of modifier keys, one bit each, combined with | and tested with contains.
 */
#pragma once

#include <cstdint>

namespace SwiftUI {

// The modifier keys held with an event, as a set.
struct EventModifiers {
    std::uint8_t rawValue = 0;

    static constexpr EventModifiers shift() { return {1}; }
    static constexpr EventModifiers control() { return {2}; }
    static constexpr EventModifiers option() { return {4}; }
    static constexpr EventModifiers command() { return {8}; }

    // The test passes only if every bit of other is set: (shift | command) is 9, and 9 & 8 == 8,
    // so it contains command. An empty other is contained in any set.
    constexpr bool contains(EventModifiers other) const { return (rawValue & other.rawValue) == other.rawValue; }
    friend constexpr EventModifiers operator|(EventModifiers a, EventModifiers b)
    {
        // | promotes both operands to int, so the result is cast back to the 8-bit field.
        return {static_cast<std::uint8_t>(a.rawValue | b.rawValue)};
    }
    friend bool operator==(const EventModifiers&, const EventModifiers&) = default;
};

} // namespace SwiftUI
