#pragma once

#include "ContactSheet.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace LintelGallery {

// Shows every row of the sheets live in one window on the display, to type into and click, until
// the window is closed; Tab walks the rows down each sheet, sheet after sheet. It writes to `log`, a line each, where it placed each control
// ("placed <row>: x y width height", in the window's points from its top left) and what the
// controls do: "<row> action: <text>" for each action, and "<row> chose: <text>" for a choice
// from a combo box's list. Returns the exit status: 1, with the reason on `err`, without a
// display.
int showLiveWindow(const std::vector<std::pair<std::string, ContactSheet>>& sheets, std::ostream& log, std::ostream& err);

} // namespace LintelGallery
