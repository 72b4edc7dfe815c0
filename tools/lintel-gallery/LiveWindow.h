#pragma once

#include "ContactSheet.h"
#include "LiveRows.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace LintelGallery {

// Shows every row of the sheets live in one window on the display, and under them the live
// rows' columns, to type into and click, until the window is closed; the application and its
// menus wear the dark look. Tab walks the rows down each sheet, sheet after sheet, then down the
// live columns. It writes to `log`, a line each, where it placed each control ("placed <row>: x y
// width height", in the window's points from its top left) and what the controls do: "<row>
// action: <text>" for each action (a pop-up's chosen item, a segmented control's selected
// segment), "<row> chose: <text>" for a choice from a combo box's list, and what the live rows
// report. Returns the exit status: 1, with the reason on `err`, without a display.
int showLiveWindow(const std::vector<std::pair<std::string, ContactSheet>>& sheets, const std::vector<std::vector<LiveRow>>& liveColumns,
                   std::ostream& log, std::ostream& err);

} // namespace LintelGallery
