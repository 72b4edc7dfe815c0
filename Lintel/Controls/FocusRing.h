#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"
#include "CoreGraphics/CGRect.h"

namespace Lintel {

// The library's focus ring into the current graphics context: a rounded rectangle (radius 3) on
// the rectangle inset by `inset`, filled with the colour at 30 % and stroked with it 2 wide,
// with round caps and joins. Main thread.
void drawFocusRing(CoreGraphics::CGRect rect, CoreGraphics::CGFloat inset, const AppKit::NSColor& color);
// Whether a control shows its ring: it (or its field editor) has the keyboard in a key window.
bool showsFocusRing(const AppKit::NSView& control);

} // namespace Lintel
