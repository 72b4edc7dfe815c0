/*
 * Pairs each SwiftUI modifier key with its AppKit flag in one table, which both conversions walk,
 * so the two directions always agree on which keys exist. Any AppKit flag not listed (caps lock,
 * function) is dropped going one way and never produced going the other.
 */
#pragma once

#include "SwiftUI/EventModifiers.h"

#include "AppKit/NSEvent.h"

#include <utility>

namespace SwiftUI::detail {

// The modifier keys as SwiftUI and AppKit name them, side by side.
inline constexpr std::pair<EventModifiers, AppKit::NSEventModifierFlags> modifierKeys[] = {
    {EventModifiers::shift(), AppKit::NSEventModifierFlagShift},
    {EventModifiers::control(), AppKit::NSEventModifierFlagControl},
    {EventModifiers::option(), AppKit::NSEventModifierFlagOption},
    {EventModifiers::command(), AppKit::NSEventModifierFlagCommand},
};

// For example, shift and command flags together give the shift and command modifiers; a flags
// value with none of the four gives an empty set.
inline EventModifiers eventModifiers(AppKit::NSEventModifierFlags flags)
{
    EventModifiers modifiers;
    for (const auto& [modifier, flag] : modifierKeys)
        if (flags & flag)
            modifiers = modifiers | modifier;
    return modifiers;
}

// Starts from no flags and ORs in the flag of each table entry whose modifier the set contains.
inline AppKit::NSEventModifierFlags modifierFlags(EventModifiers modifiers)
{
    AppKit::NSEventModifierFlags flags = 0;
    for (const auto& [modifier, flag] : modifierKeys)
        if (modifiers.contains(modifier))
            flags |= flag;
    return flags;
}

} // namespace SwiftUI::detail
