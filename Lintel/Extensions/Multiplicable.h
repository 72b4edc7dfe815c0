#pragma once

#include "CoreGraphics/CGRect.h"

#include <concepts>

namespace Lintel {

using CoreGraphics::CGFloat;

// Scaling by a factor: points and sizes scale both components, rectangles all four.
constexpr CoreGraphics::CGPoint operator*(CoreGraphics::CGPoint p, CGFloat f) { return {p.x * f, p.y * f}; }
constexpr CoreGraphics::CGSize operator*(CoreGraphics::CGSize s, CGFloat f) { return {s.width * f, s.height * f}; }
constexpr CoreGraphics::CGRect operator*(CoreGraphics::CGRect r, CGFloat f) { return {r.origin * f, r.size * f}; }

// A value that scales by a factor, from either side, and divides as a multiplication by 1 / d.
template <class T>
concept Multiplicable = requires(T value, CGFloat factor) {
    { value * factor } -> std::same_as<T>;
};

template <Multiplicable T>
constexpr T operator*(CGFloat factor, T value) { return value * factor; }

template <Multiplicable T>
constexpr T operator/(T value, CGFloat divisor) { return value * (1 / divisor); }

} // namespace Lintel
