#pragma once

#include "AppKit/NSView.h"

namespace Lintel {

// Sets the selected state of the view's direct Selectable subviews, in order; when `recursive`,
// each of those then passes it on to its own direct Selectable subviews (not further). Views
// that are not Selectable are not gone into. Main thread.
void propagateSelection(AppKit::NSView& view, bool selected, bool recursive);

} // namespace Lintel
