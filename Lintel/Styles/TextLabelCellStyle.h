#pragma once

#include "Lintel/Styles/TextFieldCellStyle.h"

namespace Lintel {

// The look of a label: label type and colours, no bezel and no space around the text. Main
// thread.
class TextLabelCellStyle : public TextFieldCellStyle {
public:
    TextLabelCellStyle();
};

} // namespace Lintel
