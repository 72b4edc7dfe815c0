#pragma once

#include <string_view>

namespace CoreGraphics {

// The colour spaces by the platform's names. Every CGColor of this layer lies in sRGB; the
// extended linear spaces are those of 16-bit float pixels, whose components may leave [0, 1].
struct CGColorSpace {
    static constexpr std::string_view sRGB = "kCGColorSpaceSRGB";
    static constexpr std::string_view displayP3 = "kCGColorSpaceDisplayP3";
    static constexpr std::string_view extendedLinearSRGB = "kCGColorSpaceExtendedLinearSRGB";
    static constexpr std::string_view extendedLinearDisplayP3 = "kCGColorSpaceExtendedLinearDisplayP3";
};

} // namespace CoreGraphics
