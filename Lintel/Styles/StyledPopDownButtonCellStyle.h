#pragma once

#include "Lintel/Styles/ButtonCellStyle.h"

namespace Lintel {

// The look of a pull-down button: the pop-up layout on "lui-popdown" bezels. Main thread.
class StyledPopDownButtonCellStyle : public ButtonCellStyle {
public:
    StyledPopDownButtonCellStyle();
};

} // namespace Lintel
