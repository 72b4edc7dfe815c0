/*
 * Builds a cell's draw state flags from its properties, with the selection test either given or
 * found by casting the cell to Selectable.
 */
#include "Lintel/Styles/CellControlState.h"

#include "Lintel/Styles/Selectable.h"
#include "Lintel/Styles/Validating.h"

#include "AppKit/NSCell.h"

namespace Lintel {

StyledControlState cellControlState(const AppKit::NSCell& cell, const std::function<bool()>& isSelected)
{
    StyledControlState state = StyledControlState::defaultState;
    // Off and any other value add nothing.
    switch (cell.state()) {
    case AppKit::NSControlStateValueOn:
        state |= StyledControlState::on;
        break;
    case AppKit::NSControlStateValueMixed:
        state |= StyledControlState::mixed;
        break;
    default:
        break;
    }
    if (!cell.isEnabled())
        state |= StyledControlState::disabled;
    // So a pressed disabled cell shows only as disabled.
    if (cell.isHighlighted() && cell.isEnabled())
        state |= StyledControlState::highlighted;
    if (isSelected())
        state |= StyledControlState::selected;
    // Cells that aren't Validating count as valid.
    if (const auto* validating = dynamic_cast<const Validating*>(&cell); validating && !validating->isValid())
        state |= StyledControlState::invalid;
    return state;
}

StyledControlState cellControlState(const AppKit::NSCell& cell)
{
    // Capturing the cell by reference holds because the other overload calls this lambda before
    // returning.
    return cellControlState(cell, [&cell] {
        const auto* selectable = dynamic_cast<const Selectable*>(&cell);
        return selectable && selectable->isSelected();
    });
}

} // namespace Lintel
