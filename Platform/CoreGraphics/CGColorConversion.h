#pragma once

#include <array>
#include <cmath>

// Conversions between the colour spaces that this layer's pictures come in: sRGB and Display
// P3 share their white point (D65) and their transfer curve, and differ in their primaries.
namespace CoreGraphics {

using ColorMatrix = std::array<std::array<double, 3>, 3>;

// Linear-light components, red green blue, from one set of primaries to the other.
inline constexpr ColorMatrix linearDisplayP3FromLinearSRGB = {{
    {0.8224619687, 0.1775380313, 0.0},
    {0.0331941989, 0.9668058011, 0.0},
    {0.0170826307, 0.0723974407, 0.9105199286},
}};
inline constexpr ColorMatrix linearSRGBFromLinearDisplayP3 = {{
    {1.2249401763, -0.2249401763, 0.0},
    {-0.0420569547, 1.0420569547, 0.0},
    {-0.0196375546, -0.0786360456, 1.0982736001},
}};

// The sRGB transfer curve, which Display P3 shares: from an encoded component to linear light,
// and back. Both extend to values outside [0, 1] by symmetry about zero.
inline double linearFromEncoded(double encoded)
{
    const double magnitude = std::fabs(encoded);
    const double linear = magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, encoded);
}

inline double encodedFromLinear(double linear)
{
    const double magnitude = std::fabs(linear);
    const double encoded = magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055;
    return std::copysign(encoded, linear);
}

// The matrix applied to (r, g, b).
inline std::array<double, 3> convert(const ColorMatrix& matrix, const std::array<double, 3>& rgb)
{
    std::array<double, 3> result{};
    for (int row = 0; row < 3; ++row)
        result[row] = matrix[row][0] * rgb[0] + matrix[row][1] * rgb[1] + matrix[row][2] * rgb[2];
    return result;
}

} // namespace CoreGraphics
