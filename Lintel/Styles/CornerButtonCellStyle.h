#pragma once

#include "Lintel/Styles/ButtonCellStyle.h"

namespace Lintel {

// The look of a corner button: that of a push button. Main thread.
class CornerButtonCellStyle : public ButtonCellStyle {};

} // namespace Lintel
