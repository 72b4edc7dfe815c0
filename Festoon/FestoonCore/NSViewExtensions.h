#pragma once

#include "AppKit/NSEdgeInsets.h"
#include "AppKit/NSView.h"

namespace Festoon {

// Pins the view's four edges inside the other view (its superview), the insets in from each of
// the other's edges; nothing when the other view is absent.
void anchorToAllSidesOf(AppKit::NSView& receiver, AppKit::NSView* view, AppKit::NSEdgeInsets insets);

} // namespace Festoon
