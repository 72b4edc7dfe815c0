/*
 * Small geometry helpers on Core Graphics values, each computed component by component.
 */
#include "Lintel/Extensions/PointArithmetic.h"

#include <algorithm>

namespace Lintel {

CGPoint min(CGPoint a, CGPoint b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
CGPoint max(CGPoint a, CGPoint b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

CGPoint midPoint(const CGRect& rect) { return {rect.midX(), rect.midY()}; }
CGPoint maxPoint(const CGRect& rect) { return {rect.maxX(), rect.maxY()}; }

// Negative sides still pass; only a side of exactly 0 fails.
bool hasNonZeroSize(const CGRect& rect) { return rect.size.width != 0 && rect.size.height != 0; }
bool isNonZero(CGSize size) { return size.width != 0 && size.height != 0; }

CGSize inset(CGSize size, const AppKit::NSEdgeInsets& insets)
{
    // Insets larger than the size give a negative result, not zero; a width of 100 with left 10
    // and right 20 gives 70.
    return {size.width - insets.left - insets.right, size.height - insets.top - insets.bottom};
}

CGSize size(const CoreGraphics::CGImage& image)
{
    return {static_cast<CGFloat>(image.width()), static_cast<CGFloat>(image.height())};
}

} // namespace Lintel
