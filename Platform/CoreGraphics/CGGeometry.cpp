/*
 * Implements point, size, transform and rectangle arithmetic. A transform maps (x, y) to (a x + c
 * y + tx, b x + d y + ty); p.concatenating(q) applies p and then q, and translatedBy, scaledBy and
 * rotated put the new step before the existing transform. Rectangles may have negative sizes,
 * which the min, max, width and height accessors read as if standardized; the null rectangle, with
 * its origin at +infinity, carries through every operation and is distinct from the infinite one.
 */
#include "CoreGraphics/CGAffineTransform.h"
#include "CoreGraphics/CGRect.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace CoreGraphics {

CGPoint CGPoint::applying(const CGAffineTransform& t) const
{
    return {t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty};
}

CGSize CGSize::applying(const CGAffineTransform& t) const
{
    return {t.a * width + t.c * height, t.b * width + t.d * height};
}

CGAffineTransform CGAffineTransform::rotation(CGFloat angle)
{
    const CGFloat cosine = std::cos(angle);
    const CGFloat sine = std::sin(angle);
    return {cosine, sine, -sine, cosine, 0, 0};
}

CGAffineTransform CGAffineTransform::concatenating(const CGAffineTransform& o) const
{
    // Example: translation(10, 0) concatenating scale(2, 2) gives tx = 10 * 2 = 20, so (0, 0) maps
    // to (20, 0).
    return {a * o.a + b * o.c,         a * o.b + b * o.d,         c * o.a + d * o.c,
            c * o.b + d * o.d,         tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

CGAffineTransform CGAffineTransform::translatedBy(CGFloat x, CGFloat y) const
{
    // The translation is applied in the current user space: scaledBy(2, 2) followed by
    // translatedBy(5, 0) moves points by 10 in the starting space.
    return translation(x, y).concatenating(*this);
}

CGAffineTransform CGAffineTransform::scaledBy(CGFloat x, CGFloat y) const
{
    return scale(x, y).concatenating(*this);
}

CGAffineTransform CGAffineTransform::rotated(CGFloat angle) const
{
    return rotation(angle).concatenating(*this);
}

CGAffineTransform CGAffineTransform::inverted() const
{
    const CGFloat determinant = a * d - b * c;
    // A transform with a zero or non-finite determinant has no inverse and is returned unchanged.
    if (determinant == 0 || !std::isfinite(determinant))
        return *this;
    return {d / determinant,  -b / determinant, -c / determinant, a / determinant,
            (c * ty - d * tx) / determinant, (b * tx - a * ty) / determinant};
}

CGRect CGRect::null()
{
    constexpr CGFloat infinity = std::numeric_limits<CGFloat>::infinity();
    // Null is an origin at +infinity; isNull tests for +infinity in either coordinate.
    return {{infinity, infinity}, {0, 0}};
}

CGRect CGRect::infinite()
{
    // The origin is half the largest double below zero, so maxX = -DBL_MAX / 2 + DBL_MAX stays
    // finite; isInfinite compares against exactly these values.
    return {{-DBL_MAX / 2, -DBL_MAX / 2}, {DBL_MAX, DBL_MAX}};
}

bool CGRect::isNull() const
{
    return (std::isinf(origin.x) && origin.x > 0) || (std::isinf(origin.y) && origin.y > 0);
}

bool CGRect::isInfinite() const
{
    const CGRect all = infinite();
    return origin == all.origin && size == all.size;
}

bool CGRect::isEmpty() const { return isNull() || size.width == 0 || size.height == 0; }

// With origin.x 10 and width -4, minX is 6, maxX is 10 and midX is 10 + (-4) / 2 = 8.
CGFloat CGRect::minX() const { return size.width < 0 ? origin.x + size.width : origin.x; }
CGFloat CGRect::maxX() const { return size.width < 0 ? origin.x : origin.x + size.width; }
CGFloat CGRect::midX() const { return origin.x + size.width / 2; }
CGFloat CGRect::minY() const { return size.height < 0 ? origin.y + size.height : origin.y; }
CGFloat CGRect::maxY() const { return size.height < 0 ? origin.y : origin.y + size.height; }
CGFloat CGRect::midY() const { return origin.y + size.height / 2; }
CGFloat CGRect::width() const { return std::abs(size.width); }
CGFloat CGRect::height() const { return std::abs(size.height); }

CGRect CGRect::standardized() const
{
    if (isNull())
        return null();
    return {{minX(), minY()}, {width(), height()}};
}

CGRect CGRect::integral() const
{
    if (isNull())
        return null();
    // Rounded outward: minX 0.5 and maxX 2.2 give left 0 and width 3.
    const CGFloat left = std::floor(minX());
    const CGFloat bottom = std::floor(minY());
    return {{left, bottom}, {std::ceil(maxX()) - left, std::ceil(maxY()) - bottom}};
}

CGRect CGRect::insetBy(CGFloat dx, CGFloat dy) const
{
    if (isNull())
        return null();
    const CGRect inset{{minX() + dx, minY() + dy}, {width() - 2 * dx, height() - 2 * dy}};
    // Insetting by more than half a side gives null: width 4 inset by 3 gives -2. A negative inset
    // grows the rectangle.
    return inset.size.width < 0 || inset.size.height < 0 ? null() : inset;
}

CGRect CGRect::offsetBy(CGFloat dx, CGFloat dy) const
{
    if (isNull())
        return null();
    return {{minX() + dx, minY() + dy}, {width(), height()}};
}

CGRect CGRect::unionWith(const CGRect& other) const
{
    // Null behaves as the identity for union, and the result is always standardized.
    if (isNull())
        return other.standardized();
    if (other.isNull())
        return standardized();
    const CGFloat left = std::min(minX(), other.minX());
    const CGFloat bottom = std::min(minY(), other.minY());
    return {{left, bottom}, {std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom}};
}

CGRect CGRect::intersection(const CGRect& other) const
{
    if (isNull() || other.isNull())
        return null();
    const CGFloat left = std::max(minX(), other.minX());
    const CGFloat bottom = std::max(minY(), other.minY());
    const CGFloat right = std::min(maxX(), other.maxX());
    const CGFloat top = std::min(maxY(), other.maxY());
    // Rectangles that only touch give a zero-size rectangle rather than null: [0, 2] and [2, 4]
    // give left 2 and width 0, which intersects then reports as empty.
    if (right < left || top < bottom)
        return null();
    return {{left, bottom}, {right - left, top - bottom}};
}

bool CGRect::intersects(const CGRect& other) const { return !intersection(other).isEmpty(); }

bool CGRect::contains(CGPoint point) const
{
    // Half-open: the min edges are inside and the max edges are not.
    return !isNull() && point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
}

// True when adding `other` does not grow this rectangle; a null `other` adds nothing, so the
// result is true.
bool CGRect::contains(const CGRect& other) const { return unionWith(other) == *this; }

CGRect CGRect::applying(const CGAffineTransform& transform) const
{
    if (isNull() || isInfinite())
        return *this;
    // All four corners are mapped, so a rotation gives the axis-aligned bounds of the turned
    // rectangle.
    const CGPoint corners[] = {CGPoint{minX(), minY()}.applying(transform), CGPoint{maxX(), minY()}.applying(transform),
                               CGPoint{minX(), maxY()}.applying(transform), CGPoint{maxX(), maxY()}.applying(transform)};
    CGRect bounds = null();
    for (const CGPoint& corner : corners)
        bounds = bounds.unionWith({corner, {0, 0}});
    return bounds;
}

bool operator==(const CGRect& a, const CGRect& b)
{
    // Comparison is after standardizing: origin (10, 0) with width -4 equals origin (6, 0) with
    // width 4.
    const CGRect left = a.standardized();
    const CGRect right = b.standardized();
    return left.origin == right.origin && left.size == right.size;
}

} // namespace CoreGraphics
