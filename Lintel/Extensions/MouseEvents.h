#pragma once

#include "AppKit/NSEvent.h"

namespace Lintel {

// True for a right mouse-down, and for a left mouse-down with Control held.
bool isContextClick(const AppKit::NSEvent& event);
// Whether the left (right) mouse button is held now. Main thread.
bool isLeftButtonPressed();
bool isRightButtonPressed();

} // namespace Lintel
