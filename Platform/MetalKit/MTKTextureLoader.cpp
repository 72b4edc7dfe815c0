/*
 * Turns a PNG from a bundle's Assets folder into a half-float RGBA texture on the loader's device.
 * newTexture uses pictureFile to pick the file for the scale and decodes it through CGImage. For
 * each pixel it undoes the image's premultiplication and maps each 8-bit sRGB code to linear light
 * through a table built once. It then uploads the whole buffer in one replace call.
 */
#include "MetalKit/MTKTextureLoader.h"

#include "CoreGraphics/CGColorConversion.h"
#include "CoreGraphics/CGImage.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace MetalKit {

namespace {

using Metal::half;

// Linear light of every 8-bit sRGB code.
const std::array<float, 256>& linearOfCode()
{
    // The function-local static is built on the first call only. Its 256 entries cover every code,
    // so each pixel's conversion is a lookup rather than an evaluation of the curve.
    static const auto table = [] {
        std::array<float, 256> linear{};
        for (int code = 0; code < 256; ++code)
            linear[std::size_t(code)] = float(CoreGraphics::linearFromEncoded(code / 255.0));
        return linear;
    }();
    return table;
}

std::filesystem::path pictureFile(const std::filesystem::path& assets, std::string_view name, double scaleFactor)
{
    const std::filesystem::path single = assets / (std::string(name) + ".png");
    const std::filesystem::path doubled = assets / (std::string(name) + "@2x.png");
    // A scale of 1.5 still prefers the 1x file; only from 2 up is the @2x file preferred. If the
    // preferred file is absent, the other path is returned without checking that it exists.
    const auto& preferred = scaleFactor >= 2 ? doubled : single;
    const auto& other = scaleFactor >= 2 ? single : doubled;
    return std::filesystem::exists(preferred) ? preferred : other;
}

} // namespace

std::shared_ptr<Metal::MTLTexture> MTKTextureLoader::newTexture(std::string_view name, double scaleFactor,
                                                               const Foundation::Bundle& bundle, const Options&)
{
    const std::filesystem::path file = pictureFile(bundle.resourcePath() / "Assets", name, scaleFactor);
    const auto picture = CoreGraphics::CGImage::fromPNG(file.string(), std::string(name));
    if (!picture)
        throw MTKTextureLoaderError("no picture \"" + std::string(name) + "\" in " + bundle.bundlePath().string());

    const int width = picture->width();
    const int height = picture->height();
    const int stride = picture->bytesPerRow();
    const unsigned char* data = picture->data();
    const auto& linear = linearOfCode();

    // Four halves per pixel, packed row after row with no padding; the upload below passes width ×
    // 4 × sizeof(half) as its row pitch, which relies on this packing.
    std::vector<half> pixels(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        // Source rows are stepped by the image's own bytesPerRow, which can be larger than width ×
        // 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Each source pixel is one 32-bit word, with alpha in the top byte and red, green and
            // blue below it.
            const std::uint32_t argb = row[x];
            const std::uint32_t alpha = argb >> 24;
            // The image keeps colours premultiplied; the texture does not.
            const auto straight = [alpha](std::uint32_t c) { return alpha == 0 ? 0u : std::min(255u, (c * 255 + alpha / 2) / alpha); };
            half* pixel = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            // Example: a premultiplied red of 64 with alpha 128 becomes (64 × 255 + 64) / 128 =
            // 128, rounded to the nearest. Rounding can go past 255, hence the clamp in straight.
            // Alpha 0 gives black rather than a division by zero.
            pixel[0] = half(linear[straight((argb >> 16) & 0xff)]);
            pixel[1] = half(linear[straight((argb >> 8) & 0xff)]);
            pixel[2] = half(linear[straight(argb & 0xff)]);
            // Alpha gets no curve: it is the file's byte over 255.
            pixel[3] = half(float(alpha) / 255);
        }
    }
    // The texture is rgba16Float whatever the file's depth, so it matches the layout of pixels.
    auto texture = textureDevice->makeTexture({Metal::MTLPixelFormat::rgba16Float, width, height});
    texture->replace({0, 0, width, height}, pixels.data(), std::size_t(width) * 4 * sizeof(half));
    return texture;
}

} // namespace MetalKit
