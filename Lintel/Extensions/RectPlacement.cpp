/*
 * Places and snaps rectangles for drawing: centring in a container, insetting and outsetting by
 * edge insets, and keeping a rectangle inside bounds. Centring snaps a length to device pixels
 * through roundedToPixels, which scales it up, rounds it and scales it back. pixelAligned instead
 * scales the whole rectangle and takes its integral rectangle. Every function that takes a scale
 * returns its input unchanged for a scale of 0 or less, before any division by it.
 */
#include "Lintel/Extensions/RectPlacement.h"

#include "Lintel/Extensions/Multiplicable.h"

#include <algorithm>
#include <cmath>

namespace Lintel {

namespace {

// Rounds a length in points to whole device pixels, halves away from zero.
CGFloat roundedToPixels(CGFloat points, CGFloat scale)
{
    // At scale 2 a length of 1.3 points becomes 2.6 pixels, rounds to 3 and comes back as 1.5
    // points; 1.25 becomes 2.5, which rounds away from zero to 3, giving 1.5 as well.
    return std::round(scale * points) / scale;
}

} // namespace

CGRect pixelAligned(const CGRect& rect, CGFloat scale)
{
    // Without this a scale of 0 would divide by zero below.
    if (scale <= 0)
        return rect;
    // At scale 2 a rectangle from x 0.3, 1 wide spans pixels 0.6 to 2.6, which widens to 0 to 3
    // and comes back as x 0, 1.5 wide.
    return (rect * scale).integral() / scale;
}

CGRect centered(const CGRect& rect, const CGRect& container, CGFloat scale)
{
    if (scale <= 0)
        return rect;
    // Placed from the container's origin, so that a container anywhere (a view's frame on a
    // screen) gets the rectangle over itself.
    const CGFloat x = container.origin.x + roundedToPixels((container.size.width - rect.size.width) * 0.5, scale);
    const CGFloat y = container.origin.y + roundedToPixels((container.size.height - rect.size.height) * 0.5, scale);
    // roundedToPixels snapped only the offset, so a fractional container origin (10.3 at scale 2,
    // say) is brought onto the pixel grid here, which can widen the result by a pixel.
    return pixelAligned({{x, y}, rect.size}, scale);
}

CGRect centeredHorizontally(const CGRect& rect, const CGRect& container, CGFloat scale,
                            std::optional<ClosedRange> within)
{
    if (scale <= 0)
        return rect;
    // midX already includes the container's origin, so no origin is added here as in centered.
    CGFloat x = roundedToPixels(container.midX() - 0.5 * rect.size.width, scale);
    if (within)
        x = std::min(std::max(x, within->lowerBound), within->upperBound);
    // integral works in whole points, not pixels, so at scale 2 an x of 34.5 drops to 34 and a
    // 31-point width can grow to 32.
    return CGRect{{x, rect.origin.y}, rect.size}.integral();
}

CGRect centeredVertically(const CGRect& rect, const CGRect& container, CGFloat scale)
{
    if (scale <= 0)
        return rect;
    const CGFloat y = roundedToPixels(container.midY() - 0.5 * rect.size.height, scale);
    return CGRect{{rect.origin.x, y}, rect.size}.integral();
}

CGRect inset(const CGRect& rect, const AppKit::NSEdgeInsets& insets, bool flipped)
{
    // Both top and bottom insets shrink the height; flipped only chooses which of them moves the
    // origin.
    return CGRect{{rect.origin.x + insets.left, rect.origin.y + (flipped ? insets.top : insets.bottom)},
                  {rect.size.width - (insets.left + insets.right), rect.size.height - (insets.top + insets.bottom)}}
        .integral();
}

CGRect outset(const CGRect& rect, const AppKit::NSEdgeInsets& insets, bool flipped)
{
    return CGRect{{rect.origin.x - insets.left, rect.origin.y - (flipped ? insets.top : insets.bottom)},
                  {rect.size.width + insets.left + insets.right, rect.size.height + insets.top + insets.bottom}}
        .integral();
}

CGRect constrained(const CGRect& rect, const CGRect& bounds)
{
    // With bounds 0…100 in x, a 20-wide rectangle at x 90 gives min(100, 110) − 20 = 80; at x −10
    // it gives max(−10, 0) = 0; a 150-wide one gives max(−50, 0) = 0, its minimum edge.
    const CGFloat x = std::max(std::min(bounds.maxX(), rect.maxX()) - rect.size.width, bounds.minX());
    const CGFloat y = std::max(std::min(bounds.maxY(), rect.maxY()) - rect.size.height, bounds.minY());
    return {{x, y}, rect.size};
}

} // namespace Lintel
