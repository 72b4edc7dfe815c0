#pragma once

#include "CoreGraphics/CGContext.h"

namespace AppKit {
class NSView;
}

namespace AppKit::detail {

// Draws the platform's own focus ring for the view: a band a few points wide that hugs the
// outside of what its drawFocusRingMask draws within its focusRingMaskBounds, in the keyboard
// focus colour. `context` is in the view's own space (its bounds), at its device scale. Nothing is
// drawn when the mask is empty or draws nothing. Main thread.
void drawSystemFocusRing(NSView& view, CoreGraphics::CGContext& context);

} // namespace AppKit::detail
