#pragma once

#include "Lintel/Styles/TableRowLabelCellStyle.h"
#include "Lintel/Tables/StyledLabel.h"

namespace Lintel {

// The cell of a table row's label: monospaced digits in "Grey 70%", no bezel, no padding; text
// wider than its column ends in an ellipsis.
class StyledTableRowLabelCell : public StyledTextFieldCell {
public:
    static std::shared_ptr<TextFieldCellStyle> style();
    std::shared_ptr<TextFieldCellStyle> classStyle() const override { return style(); }
    void initTextCell(const std::string& string) override;
};

// The text of a table row, as wide as its text, digits lined up down a column. Main thread.
class StyledTableRowLabel : public StyledLabel<WidthResizingTextField, StyledTableRowLabelCell> {
public:
    StyledTableRowLabel() : StyledLabel("Lintel/StyledTableRowLabel") {}
};

} // namespace Lintel
