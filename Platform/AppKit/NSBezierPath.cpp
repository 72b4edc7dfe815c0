/*
 * Builds outlines and paints them into the current graphics context; fill and stroke both return
 * silently when no context is current. Fill uses the context's fill colour as it stands. Stroke
 * wraps its width, cap and join in a save and restore, so those settings do not carry over into
 * later drawing.
 */
#include "AppKit/NSBezierPath.h"

#include "AppKit/NSGraphicsContext.h"

namespace AppKit {

std::shared_ptr<NSBezierPath> NSBezierPath::bezierPathWithRoundedRect(CoreGraphics::CGRect rect, CoreGraphics::CGFloat xRadius,
                                                                      CoreGraphics::CGFloat yRadius)
{
    CoreGraphics::CGMutablePath path;
    path.addRoundedRect(rect, xRadius, yRadius);
    return std::make_shared<NSBezierPath>(path);
}

void NSBezierPath::fill() const
{
    const auto context = NSGraphicsContext::current();
    if (!context)
        return;
    CoreGraphics::CGContext& cg = context->cgContext();
    cg.beginPath();
    cg.addPath(outline);
    cg.fillPath();
}

void NSBezierPath::stroke() const
{
    const auto context = NSGraphicsContext::current();
    if (!context)
        return;
    CoreGraphics::CGContext& cg = context->cgContext();
    cg.saveGState();
    cg.setLineWidth(width);
    cg.setLineCap(cap);
    cg.setLineJoin(join);
    cg.beginPath();
    cg.addPath(outline);
    cg.strokePath();
    cg.restoreGState();
}

} // namespace AppKit
