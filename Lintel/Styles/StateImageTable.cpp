#include "Lintel/Styles/StateImageTable.h"

namespace Lintel {

std::shared_ptr<AppKit::NSImage> imageFor(StyledControlState state, const StateImageTable& table)
{
    if (const auto exact = table.find(state); exact != table.end())
        return exact->second;
    if (!state.isEmpty()) {
        const StateImageTable::value_type* best = nullptr;
        for (const auto& entry : table) {
            if (!state.contains(entry.first))
                continue;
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
