#pragma once

#include "Lintel/Styles/TextLabelCellStyle.h"
#include "Lintel/Tables/StyledLabel.h"

namespace Lintel {

// The cell of a general label: the label look (TextLabelCellStyle), no bezel, no padding.
class StyledTextLabelCell : public StyledTextFieldCell {
public:
    static std::shared_ptr<TextFieldCellStyle> style();
    std::shared_ptr<TextFieldCellStyle> classStyle() const override { return style(); }
};

// A general read-only label in "Grey 60%" ("Grey 30%" disabled). Main thread.
class StyledTextLabel : public StyledLabel<StyledTextField, StyledTextLabelCell> {
public:
    StyledTextLabel() : StyledLabel("Lintel/StyledTextLabel") {}
};

} // namespace Lintel
