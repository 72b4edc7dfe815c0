/*
 * Builds a rounded-rectangle outline as a CoreGraphics path, which the header's bezierPath
 * template wraps in an NSBezierPath. The path starts on the top edge at the end of the top-left
 * arc, then runs along each edge and arcs around each corner in turn (top-right, bottom-right,
 * bottom-left, top-left) before it closes at the start.
 */
#include "Lintel/Extensions/RoundedRectPath.h"

#include <numbers>

namespace Lintel {

using CoreGraphics::CGFloat;

CoreGraphics::CGPath roundedRectOutline(const CoreGraphics::CGRect& rect, const CornerRadii& radii)
{
    constexpr CGFloat pi = std::numbers::pi;
    const CGFloat minX = rect.minX(), minY = rect.minY(), maxX = rect.maxX(), maxY = rect.maxY();
    CoreGraphics::CGMutablePath path;
    // A radius of 0 or less adds no arc; the two lines meeting there both end at the corner point,
    // leaving a square corner.
    auto corner = [&path](CGFloat radius, CoreGraphics::CGPoint center, CGFloat from, CGFloat to) {
        if (radius > 0)
            path.addArc(center, radius, from, to, false);
    };
    path.move({minX + radii.topLeft, minY});
    path.addLine({maxX - radii.topRight, minY});
    // In a flipped space angle 3π/2 points from the centre to (maxX − r, minY), where the top line
    // ended, and angle 0 to (maxX, minY + r), where the right edge begins.
    corner(radii.topRight, {maxX - radii.topRight, minY + radii.topRight}, 3 * pi / 2, 0);
    path.addLine({maxX, maxY - radii.bottomRight});
    corner(radii.bottomRight, {maxX - radii.bottomRight, maxY - radii.bottomRight}, 0, pi / 2);
    path.addLine({minX + radii.bottomLeft, maxY});
    corner(radii.bottomLeft, {minX + radii.bottomLeft, maxY - radii.bottomLeft}, pi / 2, pi);
    path.addLine({minX, minY + radii.topLeft});
    corner(radii.topLeft, {minX + radii.topLeft, minY + radii.topLeft}, pi, 3 * pi / 2);
    // The last arc ends at the starting point, so closing adds no visible segment.
    path.closeSubpath();
    return path;
}

} // namespace Lintel
