#pragma once

#include "AppKit/NSEdgeInsets.h"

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

} // namespace Lintel
