/*
 * Converts a half-float RGBA texture into an 8-bit premultiplied sRGB CGImage, one texture row at
 * a time through CGImage::fromRows. For sRGB textures, each component's 16 bits index a
 * 65536-entry table that gives its code directly. For Display P3 textures, the components are
 * first multiplied by a P3-to-sRGB matrix in floats, then looked up in a 4096-entry linear table.
 * Both tables are built once, on first use. premultipliedPixel then folds alpha into each packed
 * ARGB word.
 */
#include "MetalKit/TextureImage.h"

#include "CoreGraphics/CGColorConversion.h"
#include "CoreGraphics/CGColorSpace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace MetalKit {

namespace {

using Metal::half;

std::uint8_t encoded8(double linear)
{
    // Values outside [0, 1] clip before encoding, so 2.5 gives 255 and -0.5 gives 0.
    const double clipped = std::clamp(linear, 0.0, 1.0);
    return std::uint8_t(std::lround(CoreGraphics::encodedFromLinear(clipped) * 255));
}

// The 8-bit sRGB code of every 16-bit float: one lookup per component.
const std::array<std::uint8_t, 65536>& codeOfHalf()
{
    static const auto table = [] {
        std::array<std::uint8_t, 65536> codes{};
        for (std::uint32_t bits = 0; bits < 65536; ++bits) {
            const auto pattern = std::uint16_t(bits);
            half value;
            std::memcpy(&value, &pattern, sizeof(value));
            const double linear = double(value);
            // NaN bit patterns give 0; infinities clip like any other out-of-range value.
            codes[bits] = std::isnan(linear) ? 0 : encoded8(linear);
        }
        return codes;
    }();
    return table;
}

// The same for linear values in [0, 1] at 12-bit steps, for colours converted in floats.
constexpr int linearSteps = 4095;
const std::array<std::uint8_t, linearSteps + 1>& codeOfLinear()
{
    static const auto table = [] {
        std::array<std::uint8_t, linearSteps + 1> codes{};
        for (int step = 0; step <= linearSteps; ++step)
            codes[std::size_t(step)] = encoded8(double(step) / linearSteps);
        return codes;
    }();
    return table;
}

std::uint8_t codeOf(float linear)
{
    const float clipped = std::isnan(linear) ? 0.f : std::clamp(linear, 0.f, 1.f);
    // Rounds to the nearest of the 4096 entries: 0.5 gives 0.5 × 4095 + 0.5 = 2048.0, so entry
    // 2048 is read. NaN clips to 0.
    return codeOfLinear()[std::size_t(clipped * linearSteps + 0.5f)];
}

std::uint32_t premultipliedPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue, float alpha)
{
    const std::uint32_t rgb = std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | blue;
    // Alpha of 1 or more leaves the colour unscaled and stores 255 as alpha.
    if (alpha >= 1)
        return 0xff000000U | rgb;
    // Example: alpha 0.5 gives a = 128, and red 255 becomes (255 × 128 + 127) / 255 = 128. NaN
    // alpha gives a = 0, which makes the pixel fully clear black.
    const auto a = std::uint32_t(std::isnan(alpha) ? 0.f : std::max(alpha, 0.f) * 255 + 0.5f);
    const auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | times(red) << 16 | times(green) << 8 | times(blue);
}

} // namespace

std::shared_ptr<CoreGraphics::CGImage> sRGBImage(const Metal::MTLTexture& texture, std::string_view colorspace,
                                                 const std::string& name)
{
    const int width = texture.width();
    const int height = texture.height();
    // A single row buffer is reused; the row callback refills it for each y.
    std::vector<half> row(std::size_t(width) * 4);
    const bool displayP3 = colorspace == CoreGraphics::CGColorSpace::extendedLinearDisplayP3;
    const auto& fromHalf = codeOfHalf();
    const auto& m = CoreGraphics::linearSRGBFromLinearDisplayP3;
    // The matrix is converted to float once, outside the per-pixel loop.
    const float p3[3][3] = {{float(m[0][0]), float(m[0][1]), float(m[0][2])},
                            {float(m[1][0]), float(m[1][1]), float(m[1][2])},
                            {float(m[2][0]), float(m[2][1]), float(m[2][2])}};

    return CoreGraphics::CGImage::fromRows(width, height, name, [&](int y, std::uint32_t* out) {
        texture.getBytes(row.data(), row.size() * sizeof(half), {0, y, width, 1});
        for (int x = 0; x < width; ++x) {
            const half* pixel = &row[std::size_t(x) * 4];
            std::uint16_t bits[3];
            // The raw bit patterns of the first three components are the indices into the half
            // table.
            std::memcpy(bits, pixel, sizeof(bits));
            const float alpha = float(pixel[3]);
            if (!displayP3) {
                out[x] = premultipliedPixel(fromHalf[bits[0]], fromHalf[bits[1]], fromHalf[bits[2]], alpha);
                continue;
            }
            const float r = float(pixel[0]), g = float(pixel[1]), b = float(pixel[2]);
            // Each matrix row gives one sRGB component. Sums outside [0, 1], such as those for a
            // P3 colour beyond sRGB, clip in codeOf.
            out[x] = premultipliedPixel(codeOf(p3[0][0] * r + p3[0][1] * g + p3[0][2] * b),
                                        codeOf(p3[1][0] * r + p3[1][1] * g + p3[1][2] * b),
                                        codeOf(p3[2][0] * r + p3[2][1] * g + p3[2][2] * b), alpha);
        }
    });
}

} // namespace MetalKit
