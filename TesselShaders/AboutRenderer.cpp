/*
 * Builds everything the About surface draws with once, in the constructor, then encodes one frame
 * per draw call from that state. The constructor takes the device and command queue from the view,
 * then makes the pipeline, loads the two textures at the window's backing scale, and sets up the
 * quad's vertex buffer and the viewport. mtkView keeps the viewport in step with the drawable
 * size. draw binds the pipeline, quad, resolution, clock time and both textures, then draws the
 * strip. The constructor, mtkView and draw each assert main-actor isolation.
 */
#include "TesselShaders/AboutRenderer.h"

#include "TesselShaders/ModuleBundle.h"
#include "TesselShaders/FrameEncoding.h"
#include "TesselShaders/ShaderFunctions.h"

#include "AppKit/NSWindow.h"
#include "Foundation/MainActor.h"
#include "Metal/MTLError.h"
#include "MetalKit/MTKTextureLoader.h"

namespace TesselShaders {

namespace {

// The tag every assertIsolated call in this file passes.
constexpr std::string_view sourceFile = "TesselShaders/AboutRenderer";

} // namespace

AboutRenderer::AboutRenderer(MetalKit::MTKView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Without a device or a queue there is nothing to draw with: fail as the welcome renderer does.
    commandQueue = commandQueueOf(view);
    metalDevice = view.device();
    pipeline = makePipelineState(view);

    const auto window = view.window();
    // With no window yet, textures load at scale 1.
    const double scale = window ? window->backingScaleFactor() : 1.0;
    MetalKit::MTKTextureLoader loader(metalDevice);
    logo = loader.newTexture("marl-logo", scale, *moduleBundle());
    noise = loader.newTexture("marl-noise", scale, *moduleBundle());

    vertices = makeQuadBuffer(*metalDevice);
    quadCount = quadVertexCount;
    frameViewport = viewportOfSize(view.drawableSize());
    // A fresh clock, so the shader's time counts from construction.
    clock = ShaderClock();
}

std::shared_ptr<Metal::MTLRenderPipelineState> AboutRenderer::makePipelineState(MetalKit::MTKView& view)
{
    std::shared_ptr<Metal::MTLLibrary> library;
    if (view.device()) {
        // Called before the library is made.
        registerShaderFunctions();
        try {
            library = view.device()->makeDefaultLibrary(*moduleBundle());
        } catch (const Metal::MTLError&) {
            // Left unset: making the pipeline reports it.
        }
    }
    Metal::MTLRenderPipelineDescriptor descriptor;
    descriptor.label = "About View Pipeline";
    // With no library, both functions stay null.
    descriptor.vertexFunction = library ? library->makeFunction("aboutVertexShader") : nullptr;
    descriptor.fragmentFunction = library ? library->makeFunction("aboutFragmentShader") : nullptr;
    descriptor.colorAttachments[0].pixelFormat = view.colorPixelFormat();
    // The device is checked only after the descriptor is built; without one, pipelineInvalid is
    // thrown.
    if (!view.device())
        throw Metal::MTLError(Metal::MTLError::Code::pipelineInvalid, "no device to make the pipeline on");
    return view.device()->makeRenderPipelineState(descriptor);
}

void AboutRenderer::mtkView(MetalKit::MTKView&, CoreGraphics::CGSize drawableSizeWillChange)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    updateViewport(drawableSizeWillChange);
}

void AboutRenderer::updateViewport(CoreGraphics::CGSize size) { frameViewport = viewportOfSize(size); }

void AboutRenderer::draw(MetalKit::MTKView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    drawFrame(view, *commandQueue, [this](Metal::MTLCommandBuffer& commandBuffer, Metal::MTLRenderCommandEncoder& encoder) {
        // Read from the current viewport, so a resize that mtkView has seen reaches the shader on
        // the next frame.
        const Metal::float2 size = resolutionOf(frameViewport);
        const auto time = float(clock.time());

        commandBuffer.setLabel("About View Command Buffer");
        encoder.setLabel("About View Render Encoder");
        encoder.setRenderPipelineState(pipeline);
        encoder.setViewport(frameViewport);
        encoder.setVertexBuffer(vertices, 0, 0);
        // These slots match About::Inputs: bytes 0 hold the resolution, bytes 1 the time, texture
        // 0 the logo and texture 1 the noise.
        encoder.setFragmentBytes(&size, sizeof(size), 0);
        encoder.setFragmentBytes(&time, sizeof(time), 1);
        encoder.setFragmentTexture(logo, 0);
        encoder.setFragmentTexture(noise, 1);
        encoder.drawPrimitives(Metal::MTLPrimitiveType::triangleStrip, 0, quadCount);
        encoder.endEncoding();
    });
}

} // namespace TesselShaders
