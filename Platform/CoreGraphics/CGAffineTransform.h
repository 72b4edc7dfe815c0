#pragma once

#include "CoreGraphics/CGGeometry.h"

namespace CoreGraphics {

// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct CGAffineTransform {
    CGFloat a = 1;
    CGFloat b = 0;
    CGFloat c = 0;
    CGFloat d = 1;
    CGFloat tx = 0;
    CGFloat ty = 0;

    static constexpr CGAffineTransform identity() { return {}; }
    static constexpr CGAffineTransform translation(CGFloat x, CGFloat y) { return {1, 0, 0, 1, x, y}; }
    static constexpr CGAffineTransform scale(CGFloat x, CGFloat y) { return {x, 0, 0, y, 0, 0}; }
    // Counter-clockwise by the angle in radians when y points up.
    static CGAffineTransform rotation(CGFloat angle);

    bool isIdentity() const { return *this == identity(); }
    // This transform, then the other one.
    CGAffineTransform concatenating(const CGAffineTransform& other) const;
    // A translation, a scale or a rotation applied before this transform.
    CGAffineTransform translatedBy(CGFloat x, CGFloat y) const;
    CGAffineTransform scaledBy(CGFloat x, CGFloat y) const;
    CGAffineTransform rotated(CGFloat angle) const;
    // The inverse; a transform that has none comes back unchanged.
    CGAffineTransform inverted() const;

    friend bool operator==(const CGAffineTransform&, const CGAffineTransform&) = default;
};

} // namespace CoreGraphics
