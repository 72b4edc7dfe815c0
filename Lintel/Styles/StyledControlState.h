#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Lintel {

// The state a styled control is drawn in: a set of single-bit members. Styles key their images by
// these sets and pick colours by their bits. `defaultState` stands for the member `default`.
struct StyledControlState {
    std::int64_t rawValue = 0;

    constexpr StyledControlState() = default;
    constexpr explicit StyledControlState(std::int64_t rawValue)
        : rawValue(rawValue)
    {}

    static const StyledControlState defaultState; // 1: set by every derivation
    static const StyledControlState disabled;     // 2: the control is not enabled
    static const StyledControlState selected;     // 4: the view reports itself selected
    static const StyledControlState highlighted;  // 8: pressed while enabled
    static const StyledControlState focused;      // 16: only ever added by callers
    static const StyledControlState on;           // 32
    static const StyledControlState mixed;        // 64
    static const StyledControlState invalid;      // 128: the view reports itself not valid

    // The seven members other than `defaultState`, in ascending order of value.
    static const std::array<StyledControlState, 7> specificStates;

    constexpr bool isEmpty() const { return rawValue == 0; }
    // True when every bit of `other` is set here.
    constexpr bool contains(StyledControlState other) const { return (rawValue & other.rawValue) == other.rawValue; }
    // True when some bit of `other` is set here.
    constexpr bool intersects(StyledControlState other) const { return (rawValue & other.rawValue) != 0; }

    // How many of `specificStates` are set (0 to 7); `defaultState` does not count.
    int specificity() const;
    // `defaultState`, set or not, then each member of `specificStates` that is set.
    std::vector<StyledControlState> components() const;
    // The set members' names ("default", ..., "invalid") in value order, joined by ", "; bits
    // above 128 have no name.
    std::string description() const;

    constexpr StyledControlState& operator|=(StyledControlState other)
    {
        rawValue |= other.rawValue;
        return *this;
    }
    friend constexpr StyledControlState operator|(StyledControlState a, StyledControlState b) { return a |= b; }
    friend constexpr bool operator==(StyledControlState, StyledControlState) = default;
};

inline constexpr StyledControlState StyledControlState::defaultState{1};
inline constexpr StyledControlState StyledControlState::disabled{2};
inline constexpr StyledControlState StyledControlState::selected{4};
inline constexpr StyledControlState StyledControlState::highlighted{8};
inline constexpr StyledControlState StyledControlState::focused{16};
inline constexpr StyledControlState StyledControlState::on{32};
inline constexpr StyledControlState StyledControlState::mixed{64};
inline constexpr StyledControlState StyledControlState::invalid{128};
inline constexpr std::array<StyledControlState, 7> StyledControlState::specificStates{
    disabled, selected, highlighted, focused, on, mixed, invalid};

// The state tables, outlines and their header cells are drawn in: `defaultState`, plus `disabled` when not enabled, plus
// `highlighted` whenever highlighted, enabled or not (a disabled, highlighted view is 11).
constexpr StyledControlState viewControlState(bool enabled, bool highlighted)
{
    StyledControlState state = StyledControlState::defaultState;
    if (!enabled)
        state |= StyledControlState::disabled;
    if (highlighted)
        state |= StyledControlState::highlighted;
    return state;
}

} // namespace Lintel

// Hashes the description, so states that differ only in unnamed bits hash alike.
template <>
struct std::hash<Lintel::StyledControlState> {
    std::size_t operator()(const Lintel::StyledControlState& state) const;
};
