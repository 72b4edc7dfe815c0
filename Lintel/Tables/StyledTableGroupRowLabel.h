#pragma once

#include "Lintel/Styles/TableGroupLabelCellStyle.h"
#include "Lintel/Tables/StyledLabel.h"

namespace Lintel {

// The cell of a table group row's heading: "Grey 50%", no bezel, no padding; text wider than
// its column ends in an ellipsis.
class StyledTableGroupRowLabelCell : public StyledTextFieldCell {
public:
    static std::shared_ptr<TextFieldCellStyle> style();
    std::shared_ptr<TextFieldCellStyle> classStyle() const override { return style(); }
    void initTextCell(const std::string& string) override;
};

// The heading of a table's group row, as wide as its text. Main thread.
class StyledTableGroupRowLabel : public StyledLabel<WidthResizingTextField, StyledTableGroupRowLabelCell> {
public:
    StyledTableGroupRowLabel() : StyledLabel("Lintel/StyledTableGroupRowLabel") {}
};

} // namespace Lintel
