#pragma once

#include "Lintel/Styles/StyledControlState.h"

#include <map>
#include <memory>

namespace AppKit {
class NSImage;
}

namespace Lintel {

// Orders a state-keyed table by raw value, so that of two equally specific candidates the lookup
// below takes the lower one.
struct AscendingRawValue {
    constexpr bool operator()(StyledControlState a, StyledControlState b) const { return a.rawValue < b.rawValue; }
};

// The images of a control by the states they are drawn for.
using StateImageTable = std::map<StyledControlState, std::shared_ptr<AppKit::NSImage>, AscendingRawValue>;

// The image that fits the state best: the state's own entry; else, among the entries whose bits
// all lie within the state, the first of the greatest specificity; else the `defaultState` entry;
// else null. The empty state finds only its own entry or the `defaultState` one.
std::shared_ptr<AppKit::NSImage> imageFor(StyledControlState state, const StateImageTable& table);

} // namespace Lintel
