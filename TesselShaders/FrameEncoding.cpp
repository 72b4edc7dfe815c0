/*
 * Setup and per-frame steps shared by the module's renderers. A command queue and a quad buffer
 * are made on the view's device, viewports are converted to and from sizes, and drawFrame wraps a
 * caller's encoding between getting the pass and committing. Setup failures throw RendererError,
 * whose message and localized description are defined here.
 */
#include "TesselShaders/FrameEncoding.h"

#include "TesselShaders/RendererError.h"

#include "Foundation/LocalizedString.h"

namespace TesselShaders {

// The what() text is fixed whatever the code, since noValidDevice is the only code.
RendererError::RendererError(Code code) : std::runtime_error("No valid metal device"), errorCode(code) {}

std::string RendererError::localizedDescription() const
{
    return Foundation::NSLocalizedString("MetalRenderer.Error.description", "No valid metal device",
                                         "Error message shown run on a machine without metal");
}

std::shared_ptr<Metal::MTLCommandQueue> commandQueueOf(MetalKit::MTKView& view)
{
    // Checked before the queue is asked for, so a view without a device throws instead of being
    // dereferenced.
    if (!view.device())
        throw RendererError::noValidDevice();
    auto queue = view.device()->makeCommandQueue();
    if (!queue)
        throw RendererError::noValidDevice();
    return queue;
}

std::shared_ptr<Metal::MTLBuffer> makeQuadBuffer(Metal::MTLDevice& device)
{
    // Made from the eight floats of quadVertices, 32 bytes.
    auto buffer = device.makeBuffer(quadVertices.data(), sizeof(quadVertices));
    if (!buffer)
        throw RendererError::noValidDevice();
    return buffer;
}

// A drawable of 600 by 400 pixels gives origin (0, 0), width 600, height 400, znear 0 and zfar 1.
Metal::MTLViewport viewportOfSize(CoreGraphics::CGSize size) { return {0, 0, size.width, size.height, 0, 1}; }

// Narrowed from double to float: that viewport gives (600, 400).
Metal::float2 resolutionOf(const Metal::MTLViewport& viewport) { return {float(viewport.width), float(viewport.height)}; }

void drawFrame(MetalKit::MTKView& view, Metal::MTLCommandQueue& queue,
               const std::function<void(Metal::MTLCommandBuffer&, Metal::MTLRenderCommandEncoder&)>& encode)
{
    // Each early return skips the frame with nothing encoded, presented or committed.
    const auto pass = view.currentRenderPassDescriptor();
    if (!pass)
        return;
    const auto commandBuffer = queue.makeCommandBuffer();
    if (!commandBuffer)
        return;
    const auto encoder = commandBuffer->makeRenderCommandEncoder(*pass);
    if (!encoder)
        return;
    // encode must end the encoding itself; presenting and committing follow it.
    encode(*commandBuffer, *encoder);
    // Presenting is scheduled before the commit, as Metal needs it to be for the present to take
    // effect.
    if (const auto drawable = view.currentDrawable())
        commandBuffer->present(drawable);
    commandBuffer->commit();
}

} // namespace TesselShaders
