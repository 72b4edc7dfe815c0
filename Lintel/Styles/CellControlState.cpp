#include "Lintel/Styles/CellControlState.h"

#include "Lintel/Styles/StyledTextFieldCell.h"
#include "Lintel/Styles/Validating.h"

#include "AppKit/NSCell.h"

namespace Lintel {

namespace {

// Everything but the selection, which the caller reads between the cell's pressed state and its
// validity.
template <typename ReadSelection>
StyledControlState derive(const AppKit::NSCell& cell, ReadSelection isSelected)
{
    StyledControlState state = StyledControlState::defaultState;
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
    if (cell.isHighlighted() && cell.isEnabled())
        state |= StyledControlState::highlighted;
    if (isSelected())
        state |= StyledControlState::selected;
    if (const auto* validating = dynamic_cast<const Validating*>(&cell); validating && !validating->isValid())
        state |= StyledControlState::invalid;
    return state;
}

} // namespace

StyledControlState cellControlState(const AppKit::NSCell& cell)
{
    return derive(cell, [&cell] {
        const auto* selectable = dynamic_cast<const Selectable*>(&cell);
        return selectable && selectable->isSelected();
    });
}

StyledControlState textFieldCellControlState(const StyledTextFieldCell& cell)
{
    return derive(cell, [&cell] { return cell.isSelected(); });
}

} // namespace Lintel
