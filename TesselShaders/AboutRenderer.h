#pragma once

#include "TesselShaders/PausableRenderer.h"
#include "TesselShaders/RendererError.h"
#include "TesselShaders/ShaderClock.h"

#include "AppKit/NSObject.h"
#include "Metal/MTLDevice.h"
#include "MetalKit/MTKView.h"

#include <memory>

namespace TesselShaders {

// Draws the About surface over its view each frame: "aboutVertexShader" and
// "aboutFragmentShader" into the view's own pixel format, with the drawable's size (bytes 0), the
// seconds run unpaused (bytes 1), the logo (texture 0) and the noise (texture 1). Held by
// std::shared_ptr; main thread.
class AboutRenderer : public AppKit::NSObject, public PausableRenderer {
public:
    // Throws RendererError noValidDevice when the view has no device, or the device makes no
    // command queue or vertex buffer; Metal::MTLError when the pipeline cannot be made (a missing
    // library or function included); MetalKit::MTKTextureLoaderError when "marl-logo" or
    // "marl-noise" cannot be loaded (the logo is loaded first).
    explicit AboutRenderer(MetalKit::MTKView& view);

    // The pipeline labelled "About View Pipeline" into the view's colorPixelFormat. A library that
    // cannot be loaded, or no device, leaves both functions unset, so that making it fails.
    static std::shared_ptr<Metal::MTLRenderPipelineState> makePipelineState(MetalKit::MTKView& view);

    void mtkView(MetalKit::MTKView& view, CoreGraphics::CGSize drawableSizeWillChange) override;
    void draw(MetalKit::MTKView& in) override;

    void updateViewport(CoreGraphics::CGSize size);
    // Holds the clock from now until resumeAfterPause().
    void pause() { clock.setPauseTime(Dispatch::DispatchTime::now()); }
    void resumeAfterPause() override { clock.resumeAfterPause(); }
    const std::optional<Dispatch::DispatchTime>& pauseTime() const { return clock.pauseTime(); }
    void setPauseTime(std::optional<Dispatch::DispatchTime> pauseTime) override { clock.setPauseTime(pauseTime); }
    double pausedTime() const { return clock.pausedTime(); }

    const std::shared_ptr<Metal::MTLRenderPipelineState>& pipelineState() const { return pipeline; }
    const std::shared_ptr<Metal::MTLTexture>& logoTexture() const { return logo; }
    const std::shared_ptr<Metal::MTLTexture>& noiseTexture() const { return noise; }
    const Metal::MTLViewport& viewport() const { return frameViewport; }

private:
    std::shared_ptr<Metal::MTLDevice> metalDevice;
    std::shared_ptr<Metal::MTLCommandQueue> commandQueue;
    std::shared_ptr<Metal::MTLRenderPipelineState> pipeline;
    std::shared_ptr<Metal::MTLTexture> logo;
    std::shared_ptr<Metal::MTLTexture> noise;
    std::shared_ptr<Metal::MTLBuffer> vertices;
    int quadCount = 0;
    Metal::MTLViewport frameViewport;
    ShaderClock clock;
};

} // namespace TesselShaders
