#pragma once

namespace CoreGraphics {

struct CGAffineTransform;

// Every length and coordinate of the drawing layer, in points unless a member says pixels.
using CGFloat = double;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;

    static constexpr CGPoint zero() { return {}; }
    // The point mapped through the transform.
    CGPoint applying(const CGAffineTransform& transform) const;
    friend bool operator==(const CGPoint&, const CGPoint&) = default;
};

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

    static constexpr CGSize zero() { return {}; }
    // The size mapped through the transform's linear part; translation does not move a size.
    CGSize applying(const CGAffineTransform& transform) const;
    friend bool operator==(const CGSize&, const CGSize&) = default;
};

} // namespace CoreGraphics
