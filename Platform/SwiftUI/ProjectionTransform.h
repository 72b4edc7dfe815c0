#pragma once

#include "CoreGraphics/CGAffineTransform.h"

namespace SwiftUI {

using CoreGraphics::CGFloat;

// A 3 x 3 projective map of the plane, row vectors times the matrix: (x, y, 1) M.
struct ProjectionTransform {
    CGFloat m11 = 1, m12 = 0, m13 = 0;
    CGFloat m21 = 0, m22 = 1, m23 = 0;
    CGFloat m31 = 0, m32 = 0, m33 = 1;

    ProjectionTransform() = default;
    // The affine map, with a last column of (0, 0, 1).
    explicit ProjectionTransform(const CoreGraphics::CGAffineTransform& t)
        : m11(t.a), m12(t.b), m21(t.c), m22(t.d), m31(t.tx), m32(t.ty)
    {}

    bool isIdentity() const { return *this == ProjectionTransform(); }
    friend bool operator==(const ProjectionTransform&, const ProjectionTransform&) = default;
};

} // namespace SwiftUI
