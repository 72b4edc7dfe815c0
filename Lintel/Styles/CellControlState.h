#pragma once

#include "Lintel/Styles/StyledControlState.h"

namespace AppKit {
class NSCell;
}

namespace Lintel {

class StyledTextFieldCell;

// The state a cell is drawn in, from its properties read in this order: its state (on adds `on`,
// mixed adds `mixed`), whether it is enabled (not: `disabled`), whether it is highlighted (adds
// `highlighted` only while enabled), whether it is Selectable and selected, whether it is
// Validating and not valid. Always holds `defaultState`, never `focused`. Main thread.
StyledControlState cellControlState(const AppKit::NSCell& cell);

// The same for a text field cell, which answers the selection from its own flag.
StyledControlState textFieldCellControlState(const StyledTextFieldCell& cell);

} // namespace Lintel
