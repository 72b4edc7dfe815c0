#pragma once

#include "AppKit/NSEdgeInsets.h"
#include "CoreGraphics/CGRect.h"

namespace Lintel {

using AppKit::NSEdgeInsets;
using CoreGraphics::CGFloat;
using CoreGraphics::CGSize;

// left + right.
constexpr CGFloat horizontal(const NSEdgeInsets& insets) { return insets.left + insets.right; }
// top + bottom.
constexpr CGFloat vertical(const NSEdgeInsets& insets) { return insets.top + insets.bottom; }
// The room the insets take: horizontal by vertical.
constexpr CGSize size(const NSEdgeInsets& insets) { return {horizontal(insets), vertical(insets)}; }
constexpr NSEdgeInsets negated(const NSEdgeInsets& insets)
{
    return {-insets.top, -insets.left, -insets.bottom, -insets.right};
}

// The rectangle less the insets, the bottom inset taken from its origin's y as the cells take it
// (the same in a flipped view), made integral.
inline CoreGraphics::CGRect insetIntegral(const CoreGraphics::CGRect& rect, const NSEdgeInsets& insets)
{
    return CoreGraphics::CGRect{{rect.origin.x + insets.left, rect.origin.y + insets.bottom},
                                {rect.size.width - horizontal(insets), rect.size.height - vertical(insets)}}
        .integral();
}

} // namespace Lintel
