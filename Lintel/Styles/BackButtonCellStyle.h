#pragma once

#include "Lintel/Styles/ButtonCellStyle.h"

namespace Lintel {

// The look of the back button: the navigation bar's back arrow bezels. Main thread.
class BackButtonCellStyle : public ButtonCellStyle {
public:
    BackButtonCellStyle();
};

} // namespace Lintel
