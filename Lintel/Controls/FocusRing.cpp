/*
 * Draws the library's focus ring and decides when a control shows it. A control shows it only in a
 * key window while it is first responder.
 */
#include "Lintel/Controls/FocusRing.h"

#include "Lintel/Extensions/ViewHierarchy.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSWindow.h"

namespace Lintel {

void drawFocusRing(CoreGraphics::CGRect rect, CoreGraphics::CGFloat inset, const AppKit::NSColor& color)
{
    // With inset 1, a rect of (0, 0, 40, 20) becomes (1, 1, 38, 18) before it is rounded with
    // radius 3.
    const auto ring = AppKit::NSBezierPath::bezierPathWithRoundedRect(rect.insetBy(inset, inset), 3, 3);
    ring->setLineWidth(2);
    ring->setLineCapStyle(CoreGraphics::CGLineCap::round);
    ring->setLineJoinStyle(CoreGraphics::CGLineJoin::round);
    color.withAlphaComponent(0.3)->setFill();
    ring->fill();
    color.setStroke();
    ring->stroke();
}

bool showsFocusRing(const AppKit::NSView& control)
{
    const auto window = control.window();
    return window && window->isKeyWindow() && isFirstResponder(control);
}

} // namespace Lintel
