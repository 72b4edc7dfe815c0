#pragma once

#include "CoreGraphics/CGBitmapContext.h"

#include <memory>
#include <ostream>
#include <string>

namespace CoreGraphics {

inline void PrintTo(const CGRect& rect, std::ostream* out)
{
    *out << '(' << rect.origin.x << ", " << rect.origin.y << ", " << rect.size.width << ", " << rect.size.height << ')';
}

inline void PrintTo(const CGPoint& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

inline void PrintTo(const CGBitmapContext::Pixel& p, std::ostream* out)
{
    *out << '(' << int(p.red) << ", " << int(p.green) << ", " << int(p.blue) << ", " << int(p.alpha) << ')';
}

namespace testing {

constexpr CGColor red{1, 0, 0, 1};
constexpr CGColor blue{0, 0, 1, 1};

// An image of the size in pixels, its top half red and its bottom half blue, named as given.
inline std::shared_ptr<CGImage> redOverBlue(int width, int height, const std::string& name)
{
    CGBitmapContext painter({double(width), double(height)}, 1);
    painter.setFillColor(blue);
    painter.fill({{0, 0}, {double(width), height / 2.0}});
    painter.setFillColor(red);
    painter.fill({{0, height / 2.0}, {double(width), height / 2.0}});
    return painter.makeImage(name);
}

} // namespace testing
} // namespace CoreGraphics
