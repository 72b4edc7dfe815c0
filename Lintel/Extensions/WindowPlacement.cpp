/*
 * Places windows on their screen or relative to a view, measures the title bar, and plays a
 * sideways shake. View-relative placement first converts the view's bounds to screen space through
 * its window. Functions return without moving the window when there is no screen or window to
 * measure against.
 */
#include "Lintel/Extensions/WindowPlacement.h"

#include "Lintel/Extensions/RectPlacement.h"

#include <optional>

namespace Lintel {

using AppKit::NSWindowStyleMask::fullSizeContentView;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

namespace {

// The view's bounds in screen space; none outside a window.
std::optional<CGRect> screenRect(const AppKit::NSView& view)
{
    const auto window = view.window();
    if (!window)
        return std::nullopt;
    // Converting to nullptr gives window coordinates, which the window then converts to screen
    // coordinates.
    return window->convertToScreen(view.convert(view.bounds(), nullptr));
}

} // namespace

void centerOnScreen(AppKit::NSWindow& window)
{
    if (!window.screen())
        return;
    const CGRect visible = window.screen()->visibleFrame();
    const CGRect frame = window.frame();
    // With a visible frame at 0,0 of 1440×900 and a 400×300 window, the origin becomes (520, 300).
    window.setFrameOrigin({visible.midX() - frame.width() * 0.5, visible.midY() - frame.height() * 0.5});
}

void placeAtTop(AppKit::NSWindow& window, CGFloat offset)
{
    if (!window.screen())
        return;
    const CGRect visible = window.screen()->visibleFrame();
    const CGRect frame = window.frame();
    // Screen y grows upward, so the height and offset are subtracted from the top: maxY 900,
    // height 300 and offset 20 put the origin at y 580 and the window's top at 880.
    window.setFrameOrigin({visible.midX() - frame.width() * 0.5, visible.maxY() - frame.height() - offset});
}

void center(AppKit::NSWindow& window, const AppKit::NSView& over, bool display)
{
    const auto anchor = screenRect(over);
    if (!anchor)
        return;
    window.setFrame(centered(window.frame(), *anchor, 1), display);
}

void placeAbove(AppKit::NSWindow& window, const AppKit::NSView& view, bool display)
{
    const auto anchor = screenRect(view);
    if (!anchor)
        return;
    CGRect frame = centered(window.frame(), *anchor, 1);
    // The window's bottom edge is set on the view's top edge, and the horizontal centring is kept.
    frame.origin.y = anchor->maxY();
    window.setFrame(frame, display);
}

CGFloat titleBarHeight(const AppKit::NSWindow& window)
{
    // With a full-size content view the content covers the title bar, so the bar is the part of
    // the content view that the content layout rect leaves out.
    if ((window.styleMask() & fullSizeContentView) != 0 && window.contentView())
        return window.contentView()->frame().height() - window.contentLayoutRect().height();
    // Otherwise the bar is the frame height less the height of the content rect that the frame
    // holds.
    return window.frame().height() - window.contentRect(window.frame()).height();
}

void shake(AppKit::NSWindow& window)
{
    const CGRect frame = window.frame();
    // A 500-point-wide window swings 15 points each way.
    const CGFloat swing = frame.width() * 0.03;
    CoreGraphics::CGMutablePath path;
    path.move({frame.minX(), frame.minY()});
    for (int shakes = 0; shakes < 3; ++shakes) {
        path.addLine({frame.minX() - swing, frame.minY()});
        path.addLine({frame.minX() + swing, frame.minY()});
    }
    // Closing returns the path to its start, so the shake ends at the original origin.
    path.closeSubpath();
    const auto animation = std::make_shared<QuartzCore::CAKeyframeAnimation>();
    animation->setPath(path);
    animation->setDuration(0.4);
    // Registering the animation under frameOrigin makes the animator's origin change below follow
    // the keyframe path instead of moving straight; the target origin is unchanged.
    window.setAnimations({{"frameOrigin", animation}});
    window.animator().setFrameOrigin(frame.origin);
}

} // namespace Lintel
