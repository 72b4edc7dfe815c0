#pragma once

#include "Lintel/Styles/TextFieldCellStyle.h"

namespace Lintel {

// The look of a text field in a table header: the header bezel with the usual focus and error images. Main thread.
class HeaderTextFieldStyle : public TextFieldCellStyle {
public:
    HeaderTextFieldStyle();
};

} // namespace Lintel
