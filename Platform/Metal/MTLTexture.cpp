/*
 * Holds a texture's pixels as 16-bit float components in one row-major vector. Bulk byte copies
 * (getBytes, replace) refuse regions outside the texture, and shader access (read, sample, write,
 * writeRow, fill) works pixel by pixel. Each method finds a pixel's first component at (y * width
 * + x) * 4.
 */
#include "Metal/MTLTexture.h"

#include <algorithm>
#include <cstring>

namespace Metal {

namespace {

// Four components of two bytes each: the bytes that getBytes and replace copy for every pixel.
constexpr std::size_t bytesPerPixel = 4 * sizeof(half);

} // namespace

// Sizes below 1 become 1, so there is always at least one pixel, which fill and sample rely on.
MTLTexture::MTLTexture(const MTLTextureDescriptor& descriptor)
    : pixelsWide(std::max(descriptor.width, 1)), pixelsHigh(std::max(descriptor.height, 1)),
      components(std::size_t(pixelsWide) * std::size_t(pixelsHigh) * 4, half(0))
{
}

bool MTLTexture::contains(const MTLRegion& region) const noexcept
{
    return region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
           region.x + region.width <= pixelsWide && region.y + region.height <= pixelsHigh;
}

void MTLTexture::getBytes(void* bytes, std::size_t bytesPerRow, MTLRegion region) const
{
    if (!contains(region))
        return;
    for (int row = 0; row < region.height; ++row) {
        // A region row's pixels lie side by side, so one memcpy moves the whole row; the index is
        // built in std::size_t so the product does not overflow int on large textures.
        const half* source = &components[(std::size_t(region.y + row) * pixelsWide + region.x) * 4];
        std::memcpy(static_cast<std::byte*>(bytes) + row * bytesPerRow, source, region.width * bytesPerPixel);
    }
}

void MTLTexture::replace(MTLRegion region, const void* bytes, std::size_t bytesPerRow)
{
    if (!contains(region))
        return;
    for (int row = 0; row < region.height; ++row) {
        half* target = &components[(std::size_t(region.y + row) * pixelsWide + region.x) * 4];
        std::memcpy(target, static_cast<const std::byte*>(bytes) + row * bytesPerRow, region.width * bytesPerPixel);
    }
}

float4 MTLTexture::read(int x, int y) const noexcept
{
    if (x < 0 || y < 0 || x >= pixelsWide || y >= pixelsHigh)
        return {};
    const half* pixel = &components[(std::size_t(y) * pixelsWide + x) * 4];
    return {float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])};
}

float4 MTLTexture::sample(float2 coordinate) const noexcept
{
    // Pixel centres lie at half-integer coordinates; outside them the edge pixels repeat.
    const float x = clamp(coordinate.x * pixelsWide - 0.5f, 0, float(pixelsWide - 1));
    const float y = clamp(coordinate.y * pixelsHigh - 0.5f, 0, float(pixelsHigh - 1));
    // Width 4 and coordinate.x 0.5 give x 1.5, x0 1, x1 2 and fx 0.5, an even blend of columns 1
    // and 2; coordinate.x 0 clamps to x 0, column 0 alone. x1 is held to the last column, so read
    // never falls outside here.
    const int x0 = int(x);
    const int y0 = int(y);
    const int x1 = std::min(x0 + 1, pixelsWide - 1);
    const int y1 = std::min(y0 + 1, pixelsHigh - 1);
    const float fx = x - float(x0);
    const float fy = y - float(y0);
    const float4 top = read(x0, y0) * (1 - fx) + read(x1, y0) * fx;
    const float4 bottom = read(x0, y1) * (1 - fx) + read(x1, y1) * fx;
    return top * (1 - fy) + bottom * fy;
}

void MTLTexture::write(float4 colour, int x, int y) noexcept { writeRow(&colour, 1, x, y); }

void MTLTexture::writeRow(const float4* colours, int count, int x, int y) noexcept
{
    if (y < 0 || y >= pixelsHigh || x < 0 || count <= 0 || x + count > pixelsWide)
        return;
    half* target = &components[(std::size_t(y) * pixelsWide + x) * 4];
    for (int i = 0; i < count; ++i) {
        target[4 * i + 0] = half(colours[i].x);
        target[4 * i + 1] = half(colours[i].y);
        target[4 * i + 2] = half(colours[i].z);
        target[4 * i + 3] = half(colours[i].w);
    }
}

void MTLTexture::fill(float4 colour) noexcept
{
    const half pixel[4] = {half(colour.x), half(colour.y), half(colour.z), half(colour.w)};
    std::copy(pixel, pixel + 4, components.begin());
    // Copy what is filled onto what is not, doubling each time.
    for (std::size_t filled = 4; filled < components.size();) {
        // chunk never exceeds filled, so source and destination never overlap, as memcpy needs; 3
        // pixels (12 components) copy 4, then 4.
        const std::size_t chunk = std::min(filled, components.size() - filled);
        std::memcpy(&components[filled], components.data(), chunk * sizeof(half));
        filled += chunk;
    }
}

} // namespace Metal
