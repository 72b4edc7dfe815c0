#pragma once

#include "Lintel/Styles/WindowStyle.h"

namespace Lintel {

// The look of a popover: that of a window. Main thread.
class PopoverStyle : public WindowStyle {};

} // namespace Lintel
