#pragma once

#include "CoreGraphics/CGGeometry.h"

#include <array>
#include <string>

namespace CoreGraphics {

// A colour in the sRGB space: red, green, blue and alpha, each 0...1, not premultiplied.
class CGColor {
public:
    constexpr CGColor(CGFloat srgbRed, CGFloat green, CGFloat blue, CGFloat alpha)
        : rgba{srgbRed, green, blue, alpha}
    {}

    static constexpr CGColor black() { return {0, 0, 0, 1}; }
    static constexpr CGColor white() { return {1, 1, 1, 1}; }
    static constexpr CGColor clear() { return {0, 0, 0, 0}; }

    // Red, green, blue, alpha.
    const std::array<CGFloat, 4>& components() const { return rgba; }
    CGFloat alpha() const { return rgba[3]; }
    // The same colour with another alpha.
    CGColor copy(CGFloat alpha) const { return {rgba[0], rgba[1], rgba[2], alpha}; }
    // "#rrggbbaa" rounded to 8 bits per component, for logs and test messages.
    std::string description() const;

    friend bool operator==(const CGColor&, const CGColor&) = default;

private:
    std::array<CGFloat, 4> rgba;
};

} // namespace CoreGraphics
