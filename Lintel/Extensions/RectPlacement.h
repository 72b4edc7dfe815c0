#pragma once

#include "CoreGraphics/CGRect.h"

#include "AppKit/NSEdgeInsets.h"

#include <optional>

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

// A closed interval of x positions, both ends included.
struct ClosedRange {
    CGFloat lowerBound = 0;
    CGFloat upperBound = 0;
};

// Every `scale` below is a backing scale factor (device pixels per point). The placements return
// the rectangle unchanged for a scale of 0 or less, which no window or screen has.

// The smallest rectangle on whole device pixels that holds this one.
CGRect pixelAligned(const CGRect& rect, CGFloat scale);

// The rectangle's size in the middle of the container, on whole device pixels; halves round away
// from zero.
CGRect centered(const CGRect& rect, const CGRect& container, CGFloat scale);

// x moved to centre the rectangle on the container's midX, kept within `within` when given, and
// made integral in points.
CGRect centeredHorizontally(const CGRect& rect, const CGRect& container, CGFloat scale,
                            std::optional<ClosedRange> within = std::nullopt);

// y moved to centre the rectangle on the container's midY, made integral in points.
CGRect centeredVertically(const CGRect& rect, const CGRect& container, CGFloat scale);

// Shrunk by the insets and made integral; in flipped coordinates the top inset moves the origin,
// otherwise the bottom one does.
CGRect inset(const CGRect& rect, const AppKit::NSEdgeInsets& insets, bool flipped);

// The reverse of inset: grown by the insets and made integral.
CGRect outset(const CGRect& rect, const AppKit::NSEdgeInsets& insets, bool flipped);

// Moved, at its size, to lie inside the bounds where it can; a rectangle larger than the bounds
// sits on their minimum edges.
CGRect constrained(const CGRect& rect, const CGRect& bounds);

} // namespace Lintel
