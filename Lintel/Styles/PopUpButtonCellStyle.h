#pragma once

#include "Lintel/Styles/ButtonCellStyle.h"

namespace Lintel {

// The look of a pop-up button: the pop-up layout on "lui-popup" bezels, with no image for `on`. Main thread.
class PopUpButtonCellStyle : public ButtonCellStyle {
public:
    PopUpButtonCellStyle();
};

} // namespace Lintel
