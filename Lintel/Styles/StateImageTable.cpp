/*
 * Stores state-keyed images in a vector that is searched linearly, and chooses the best image for
 * a control state.
 */
#include "Lintel/Styles/StateImageTable.h"

#include <algorithm>

namespace Lintel {

// Goes through operator[], so a repeated state overwrites its entry in place instead of adding a
// second one.
StateImageTable::StateImageTable(std::initializer_list<value_type> initial)
{
    for (const value_type& entry : initial)
        (*this)[entry.first] = entry.second;
}

std::shared_ptr<AppKit::NSImage>& StateImageTable::operator[](StyledControlState state)
{
    const auto found = std::ranges::find(entries, state, &value_type::first);
    if (found != entries.end())
        return found->second;
    // The returned reference points into the vector, so a later insertion can invalidate it.
    return entries.emplace_back(state, nullptr).second;
}

StateImageTable::const_iterator StateImageTable::find(StyledControlState state) const
{
    return std::ranges::find(entries, state, &value_type::first);
}

std::shared_ptr<AppKit::NSImage> imageFor(StyledControlState state, const StateImageTable& table)
{
    if (const auto exact = table.find(state); exact != table.end())
        return exact->second;
    if (!state.isEmpty()) {
        const StateImageTable::value_type* best = nullptr;
        for (const auto& entry : table) {
            if (!state.contains(entry.first))
                continue;
            // The strict greater-than keeps the earlier entry on a tie: if entries 1 and 8 both
            // lie within state 9 with equal specificity, entry 1 wins.
            if (!best || entry.first.specificity() > best->first.specificity())
                best = &entry;
        }
        if (best)
            return best->second;
    }
    const auto fallback = table.find(StyledControlState::defaultState);
    return fallback != table.end() ? fallback->second : nullptr;
}

} // namespace Lintel
