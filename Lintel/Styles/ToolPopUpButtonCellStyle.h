#pragma once

#include "Lintel/Styles/PopUpButtonCellStyle.h"

namespace Lintel {

// The look of a small pop-up among tool buttons: no alignment insets, a one-point edge, the title clear of the arrow, on "lui-popup-tool" bezels. Main thread.
class ToolPopUpButtonCellStyle : public PopUpButtonCellStyle {
public:
    ToolPopUpButtonCellStyle();
};

} // namespace Lintel
