#pragma once

#include "Metal/MTLTypes.h"
#include "Metal/ShaderTypes.h"

#include <cstddef>
#include <vector>

namespace Metal {

struct MTLTextureDescriptor {
    MTLPixelFormat pixelFormat = MTLPixelFormat::rgba16Float;
    int width = 1;
    int height = 1;
};

// A region of a texture, in pixels from the top left.
struct MTLRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// An image the device draws into or samples: width by height pixels of four 16-bit float
// components (red, green, blue, alpha), row 0 at the top, every pixel (0, 0, 0, 0) when made.
// Made by MTLDevice::makeTexture; held by std::shared_ptr. One thread at a time.
class MTLTexture {
public:
    explicit MTLTexture(const MTLTextureDescriptor& descriptor);

    MTLPixelFormat pixelFormat() const noexcept { return MTLPixelFormat::rgba16Float; }
    int width() const noexcept { return pixelsWide; }
    int height() const noexcept { return pixelsHigh; }

    // Copies the region's pixels out, row by row, `bytesPerRow` apart (8 bytes a pixel). A region
    // that does not lie inside the texture copies nothing.
    void getBytes(void* bytes, std::size_t bytesPerRow, MTLRegion region) const;
    // Copies pixels in, the same way.
    void replace(MTLRegion region, const void* bytes, std::size_t bytesPerRow);

    // What shader functions do with a texture.
    // The pixel's components; (0, 0, 0, 0) outside the texture.
    float4 read(int x, int y) const noexcept;
    // The texture's colour at a point in normalised coordinates ((0, 0) top left, (1, 1) bottom
    // right), interpolated between the four nearest pixels, edges extended outward.
    float4 sample(float2 coordinate) const noexcept;
    // Stores one pixel, each component rounded to the nearest 16-bit float.
    void write(float4 colour, int x, int y) noexcept;
    // Stores a run of pixels of row y from column x on.
    void writeRow(const float4* colours, int count, int x, int y) noexcept;
    // Sets every pixel to the colour.
    void fill(float4 colour) noexcept;

private:
    bool contains(const MTLRegion& region) const noexcept;

    int pixelsWide;
    int pixelsHigh;
    std::vector<half> components; // 4 per pixel, row by row
};

} // namespace Metal
