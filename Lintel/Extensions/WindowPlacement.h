#pragma once

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

namespace Lintel {

using CoreGraphics::CGFloat;

// Each placement leaves a window on no screen, or placed over a view in no window, where it is.

// Centres the window in its screen's visible frame.
void centerOnScreen(AppKit::NSWindow& window);

// Centres the window horizontally in its screen's visible frame, `offset` points below the top.
void placeAtTop(AppKit::NSWindow& window, CGFloat offset);

// Centres the window over the view, on whole points.
void center(AppKit::NSWindow& window, const AppKit::NSView& over, bool display);

// Centres the window horizontally over the view, standing on the view's top edge.
void placeAbove(AppKit::NSWindow& window, const AppKit::NSView& view, bool display);

// The height of the window's title bar, from its content layout when the content fills the frame.
CGFloat titleBarHeight(const AppKit::NSWindow& window);

// Shakes the window sideways by 3% of its width, three times in 0.4 s, as a refusal; it ends
// where it started.
void shake(AppKit::NSWindow& window);

} // namespace Lintel
