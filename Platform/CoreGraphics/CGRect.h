#pragma once

#include "CoreGraphics/CGGeometry.h"

namespace CoreGraphics {

// A rectangle as the platform defines it. Every query and operation works on the standardised
// rectangle (negative sizes flipped to the other side of the origin). The null rectangle (origin
// at +infinity, no size) stands for "no rectangle"; the infinite one covers every point.
struct CGRect {
    CGPoint origin;
    CGSize size;

    static constexpr CGRect zero() { return {}; }
    static CGRect null();
    static CGRect infinite();

    bool isNull() const;
    bool isInfinite() const;
    // Null, or no width, or no height.
    bool isEmpty() const;

    CGFloat minX() const;
    CGFloat midX() const;
    CGFloat maxX() const;
    CGFloat minY() const;
    CGFloat midY() const;
    CGFloat maxY() const;
    // Never negative.
    CGFloat width() const;
    CGFloat height() const;

    // The same rectangle with a size that is not negative; null stays null.
    CGRect standardized() const;
    // The smallest rectangle with whole-number edges that holds this one: min edges rounded
    // down, max edges up. Null stays null.
    CGRect integral() const;
    // Moved in by dx on the left and right and dy at the bottom and top (negative moves out);
    // null when that leaves a negative width or height, and null stays null.
    CGRect insetBy(CGFloat dx, CGFloat dy) const;
    // Null stays null.
    CGRect offsetBy(CGFloat dx, CGFloat dy) const;
    // The smallest rectangle holding both; a null rectangle adds nothing, but an empty one adds
    // its origin.
    CGRect unionWith(const CGRect& other) const;
    // The shared part, with no size where edges only touch; null when the two are apart or either
    // is null.
    CGRect intersection(const CGRect& other) const;
    // True when the shared part has an area.
    bool intersects(const CGRect& other) const;
    // Half-open: a point on the max x or max y edge is outside.
    bool contains(CGPoint point) const;
    // True when the union with the other rectangle is this rectangle (so a null one always fits).
    bool contains(const CGRect& other) const;
    // The bounding box of the four corners mapped through the transform; null stays null.
    CGRect applying(const CGAffineTransform& transform) const;

    // Equal when both standardised rectangles are.
    friend bool operator==(const CGRect& a, const CGRect& b);
};

} // namespace CoreGraphics
