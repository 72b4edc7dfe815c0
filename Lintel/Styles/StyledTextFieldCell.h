#pragma once

#include "Lintel/Styles/Selectable.h"

#include "AppKit/NSTextFieldCell.h"

namespace Lintel {

// The library's text field cell, the base of its label and table-row label cells. It keeps its
// own selected flag; a subclass that validates its value adopts Validating. Main thread.
class StyledTextFieldCell : public AppKit::NSTextFieldCell, public Selectable {
public:
    // False when created.
    bool isSelected() const override { return selected; }
    void setSelected(bool isSelected) override { selected = isSelected; }

private:
    bool selected = false;
};

} // namespace Lintel
