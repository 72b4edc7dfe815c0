#pragma once

#include <cstdint>

namespace Metal {

// How a texture's pixels are stored, by the platform's numbers. This device draws into and
// samples rgba16Float only.
enum class MTLPixelFormat : std::uint32_t {
    invalid = 0,
    bgra8Unorm = 80,
    rgba16Float = 115,
};

// The rectangle of the render target that clip space maps onto, in pixels (origin top left),
// with the depth range.
struct MTLViewport {
    double originX = 0;
    double originY = 0;
    double width = 0;
    double height = 0;
    double znear = 0;
    double zfar = 1;
    friend bool operator==(const MTLViewport&, const MTLViewport&) = default;
};

struct MTLClearColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

// The CPU device draws triangle strips: triangles (0, 1, 2), (1, 2, 3)... of the vertices.
enum class MTLPrimitiveType { triangleStrip = 4 };

// What a render pass does with its attachment's pixels first: keep them or clear them.
enum class MTLLoadAction { dontCare, load, clear };

// Where a buffer's memory lives; the CPU device has only shared memory (0, the default).
using MTLResourceOptions = std::uint32_t;

enum class MTLFunctionType { vertex = 1, fragment = 2, visible = 5 };

} // namespace Metal
