#pragma once

#include "AppKit/NSControl.h"
#include "AppKit/NSView.h"

namespace Lintel {

// Whether the control has the keyboard: its window's first responder is the control itself, or
// is a text object that is the control's current field editor. False outside a window. Main
// thread.
bool isFirstResponder(const AppKit::NSControl& control);

// Sets the selected state of the view's direct Selectable subviews, in order; when `recursive`,
// each of those then passes it on to its own direct Selectable subviews (not further). Views
// that are not Selectable are not gone into. Main thread.
void propagateSelection(AppKit::NSView& view, bool selected, bool recursive);

} // namespace Lintel
