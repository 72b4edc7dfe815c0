/*
 * Formats the colour as "#rrggbbaa" in lowercase hex, each component clamped and rounded.
 */
#include "CoreGraphics/CGColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace CoreGraphics {

std::string CGColor::description() const
{
    const auto byte = [](CGFloat component) { return static_cast<unsigned>(std::lround(std::clamp(component, 0.0, 1.0) * 255)); };
    // Room for '#', eight hex digits and the terminator.
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(rgba[0]), byte(rgba[1]), byte(rgba[2]), byte(rgba[3]));
    return text;
}

} // namespace CoreGraphics
