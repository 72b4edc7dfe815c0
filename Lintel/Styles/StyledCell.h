#pragma once

#include "Lintel/Styles/CellControlState.h"
#include "Lintel/Styles/StyledControl.h"

#include "AppKit/NSCell.h"

#include <concepts>

namespace Lintel {

// A cell of the platform class `Cell` that is a styled control and draws in the state derived
// from its own properties (cellControlState). Main thread.
template <std::derived_from<AppKit::NSCell> Cell, std::derived_from<Style> ViewStyleType>
class StyledCell : public Cell, public StyledControl<ViewStyleType> {
public:
    StyledControlState controlState() const override { return cellControlState(static_cast<const Cell&>(*this)); }
};

} // namespace Lintel
