#pragma once

#include "CoreGraphics/CGGeometry.h"

namespace AppKit {

using CoreGraphics::CGFloat;

// Distances in points in from each edge of a rectangle.
struct NSEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;

    friend bool operator==(const NSEdgeInsets&, const NSEdgeInsets&) = default;
};

} // namespace AppKit
