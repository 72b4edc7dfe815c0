#pragma once

#include "Lintel/Styles/StyledControlState.h"

#include <functional>

namespace AppKit {
class NSCell;
}

namespace Lintel {

// The state a cell is drawn in, from its properties read in this order: its state (on adds `on`,
// mixed adds `mixed`), whether it is enabled (not: `disabled`), whether it is highlighted (adds
// `highlighted` only while enabled), whether it is Selectable and selected, whether it is
// Validating and not valid. Always holds `defaultState`, never `focused`. Main thread.
StyledControlState cellControlState(const AppKit::NSCell& cell);
// The same with the selection answered by `isSelected` (read between the pressed state and the
// validity), for cells that keep it elsewhere.
StyledControlState cellControlState(const AppKit::NSCell& cell, const std::function<bool()>& isSelected);

} // namespace Lintel
