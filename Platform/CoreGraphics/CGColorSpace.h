#pragma once

#include <string_view>

namespace CoreGraphics {

// The colour spaces by the platform's names. Every CGColor of this layer lies in sRGB.
struct CGColorSpace {
    static constexpr std::string_view sRGB = "kCGColorSpaceSRGB";
    static constexpr std::string_view displayP3 = "kCGColorSpaceDisplayP3";
};

} // namespace CoreGraphics
