#pragma once

#include "CoreGraphics/CGGeometry.h"
#include "Metal/MTLDevice.h"

#include <array>
#include <memory>

// What the module's renderers draw each frame: one rectangle over the whole view.
namespace TesselShaders {

// The rectangle's corners in clip space, x then y, in strip order: 32 bytes.
inline constexpr std::array<float, 8> quadVertices = {-1, -1, -1, 1, 1, -1, 1, 1};
inline constexpr int quadVertexCount = 4;

// A buffer of the corners on the device. Throws RendererError noValidDevice when the device
// cannot make one.
std::shared_ptr<Metal::MTLBuffer> makeQuadBuffer(Metal::MTLDevice& device);

// The viewport over a drawable of the size: origin (0, 0), depth 0 to 1.
Metal::MTLViewport viewportOfSize(CoreGraphics::CGSize size);

// The viewport's width and height as the fragment functions read them.
Metal::float2 resolutionOf(const Metal::MTLViewport& viewport);

} // namespace TesselShaders
