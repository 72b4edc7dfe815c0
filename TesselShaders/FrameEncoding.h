#pragma once

#include "CoreGraphics/CGGeometry.h"
#include "Metal/MTLDevice.h"
#include "MetalKit/MTKView.h"

#include <array>
#include <functional>
#include <memory>

// What the module's renderers share: each draws one rectangle over its whole view every frame.
namespace TesselShaders {

// The rectangle's corners in clip space, x then y, in strip order: 32 bytes.
inline constexpr std::array<float, 8> quadVertices = {-1, -1, -1, 1, 1, -1, 1, 1};
inline constexpr int quadVertexCount = 4;

// A command queue on the view's device. Throws RendererError noValidDevice when the view has no
// device or the device makes no queue.
std::shared_ptr<Metal::MTLCommandQueue> commandQueueOf(MetalKit::MTKView& view);

// A buffer of the corners on the device. Throws RendererError noValidDevice when the device
// cannot make one.
std::shared_ptr<Metal::MTLBuffer> makeQuadBuffer(Metal::MTLDevice& device);

// The viewport over a drawable of the size: origin (0, 0), depth 0 to 1.
Metal::MTLViewport viewportOfSize(CoreGraphics::CGSize size);

// The viewport's width and height as the fragment functions read them.
Metal::float2 resolutionOf(const Metal::MTLViewport& viewport);

// One frame: a command buffer from the queue with an encoder for the view's current pass, which
// `encode` fills (it ends the encoding); then the drawable is presented when the view has one,
// and the buffer committed. Without a pass, a command buffer or an encoder the frame is skipped.
void drawFrame(MetalKit::MTKView& view, Metal::MTLCommandQueue& queue,
               const std::function<void(Metal::MTLCommandBuffer&, Metal::MTLRenderCommandEncoder&)>& encode);

} // namespace TesselShaders
