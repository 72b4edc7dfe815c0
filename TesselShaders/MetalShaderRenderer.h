#pragma once

#include "TesselShaders/PausableRenderer.h"
#include "TesselShaders/RendererError.h"
#include "TesselShaders/ShaderClock.h"

#include "AppKit/NSObject.h"
#include "Metal/MTLDevice.h"
#include "MetalKit/MTKView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace TesselShaders {

// The module's render pipeline of the two named functions from its library, into rgba16Float,
// labelled "Shader Pipeline". Throws Metal::MTLError when the library cannot be loaded, a name is
// missing from it, or the pipeline cannot be made.
std::shared_ptr<Metal::MTLRenderPipelineState> makeRenderPipelineState(Metal::MTLDevice& device,
                                                                      const std::string& vertexShaderName,
                                                                      const std::string& fragmentShaderName);

// Draws one rectangle over its view each frame with a named vertex and fragment function, handing
// the fragment function the drawable's size (bytes 0), a seed of its own (bytes 1) and the seconds
// it has run unpaused (bytes 2). Held by std::shared_ptr; main thread.
class MetalShaderRenderer : public AppKit::NSObject, public PausableRenderer {
public:
    // Throws RendererError noValidDevice when the view has no device, or the device makes no
    // command queue or vertex buffer; Metal::MTLError when the pipeline cannot be made.
    MetalShaderRenderer(MetalKit::MTKView& view, std::string name, const std::string& vertexShaderName,
                        const std::string& fragmentShaderName);

    void mtkView(MetalKit::MTKView& view, CoreGraphics::CGSize drawableSizeWillChange) override;
    void draw(MetalKit::MTKView& in) override;

    // Sets the viewport to the size in pixels.
    void updateViewport(CoreGraphics::CGSize size);
    // The viewport's size as the fragment function reads it.
    Metal::float2 resolution() const;

    // Held while the window is not key: set when it resigns, cleared by resumeAfterPause().
    const std::optional<Dispatch::DispatchTime>& pauseTime() const { return clock.pauseTime(); }
    void setPauseTime(std::optional<Dispatch::DispatchTime> pauseTime) override { clock.setPauseTime(pauseTime); }
    double pausedTime() const { return clock.pausedTime(); }
    void resumeAfterPause() override { clock.resumeAfterPause(); }

    const std::shared_ptr<Metal::MTLDevice>& device() const { return metalDevice; }
    const std::shared_ptr<Metal::MTLRenderPipelineState>& pipelineState() const { return pipeline; }
    std::uint32_t seed() const { return randomSeed; }
    const std::shared_ptr<Metal::MTLBuffer>& vertexBuffer() const { return vertices; }
    int vertexCount() const { return quadCount; }
    const Metal::MTLViewport& viewport() const { return frameViewport; }
    const std::string& name() const { return rendererName; }

private:
    std::shared_ptr<Metal::MTLDevice> metalDevice;
    std::shared_ptr<Metal::MTLCommandQueue> commandQueue;
    std::shared_ptr<Metal::MTLRenderPipelineState> pipeline;
    std::uint32_t randomSeed;
    ShaderClock clock;
    std::shared_ptr<Metal::MTLBuffer> vertices;
    int quadCount = 0;
    Metal::MTLViewport frameViewport;
    std::string rendererName;
};

} // namespace TesselShaders
