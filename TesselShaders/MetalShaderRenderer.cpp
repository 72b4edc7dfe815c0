/*
 * Builds and runs the renderer behind the shader views. The constructor makes the command queue,
 * the pipeline from the module's library, the quad buffer and the viewport from one view. Each
 * draw then encodes a frame with the current resolution, the renderer's seed and its clock time.
 * Resize calls keep the viewport, and so the resolution the fragment function reads, in step with
 * the drawable. Every entry point checks that it runs on the main actor.
 */
#include "TesselShaders/MetalShaderRenderer.h"

#include "TesselShaders/ModuleBundle.h"
#include "TesselShaders/FrameEncoding.h"
#include "TesselShaders/ShaderFunctions.h"

#include "Foundation/MainActor.h"

#include <random>

namespace TesselShaders {

namespace {

// The name that the main-actor checks report.
constexpr std::string_view sourceFile = "TesselShaders/MetalShaderRenderer";

std::uint32_t drawSeed()
{
    // Drawn once per renderer, so each renderer's strands differ but stay the same from frame to
    // frame.
    std::random_device source;
    return std::uint32_t(source());
}

} // namespace

std::shared_ptr<Metal::MTLRenderPipelineState> makeRenderPipelineState(Metal::MTLDevice& device,
                                                                      const std::string& vertexShaderName,
                                                                      const std::string& fragmentShaderName)
{
    // Must come before the library is opened, so that the function names resolve.
    registerShaderFunctions();
    const auto library = device.makeDefaultLibrary(*moduleBundle());
    Metal::MTLRenderPipelineDescriptor descriptor;
    descriptor.label = "Shader Pipeline";
    descriptor.vertexFunction = library->makeFunction(vertexShaderName);
    descriptor.fragmentFunction = library->makeFunction(fragmentShaderName);
    // Matches the colour pixel format ShaderViewLifecycle gives the view.
    descriptor.colorAttachments[0].pixelFormat = Metal::MTLPixelFormat::rgba16Float;
    return device.makeRenderPipelineState(descriptor);
}

MetalShaderRenderer::MetalShaderRenderer(MetalKit::MTKView& view, std::string name, const std::string& vertexShaderName,
                                         const std::string& fragmentShaderName)
    : randomSeed(drawSeed())
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // The queue is made first, so a view without a device throws here before the device is
    // dereferenced below.
    commandQueue = commandQueueOf(view);
    rendererName = std::move(name);
    metalDevice = view.device();
    pipeline = makeRenderPipelineState(*metalDevice, vertexShaderName, fragmentShaderName);
    vertices = makeQuadBuffer(*metalDevice);
    quadCount = quadVertexCount;
    // Taken from the drawable's size now; mtkView(_:drawableSizeWillChange:) keeps it current
    // afterwards.
    frameViewport = viewportOfSize(view.drawableSize());
    // The clock restarts here, after the pipeline and buffer are made, so time counts from this
    // point.
    clock = ShaderClock();
}

void MetalShaderRenderer::mtkView(MetalKit::MTKView&, CoreGraphics::CGSize drawableSizeWillChange)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    updateViewport(drawableSizeWillChange);
}

void MetalShaderRenderer::updateViewport(CoreGraphics::CGSize size) { frameViewport = viewportOfSize(size); }

Metal::float2 MetalShaderRenderer::resolution() const { return resolutionOf(frameViewport); }

void MetalShaderRenderer::draw(MetalKit::MTKView& view)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // drawFrame calls this only when the view has a pass, a command buffer and an encoder.
    drawFrame(view, *commandQueue, [this](Metal::MTLCommandBuffer& commandBuffer, Metal::MTLRenderCommandEncoder& encoder) {
        // setFragmentBytes needs addresses, so each value is held in a local of the type the
        // fragment function reads; the clock's double time is narrowed to float.
        const Metal::float2 size = resolution();
        const std::uint32_t frameSeed = randomSeed;
        const auto time = float(clock.time());

        // A renderer named Main labels its buffer "Main Command Buffer".
        commandBuffer.setLabel(rendererName + " Command Buffer");
        encoder.setRenderPipelineState(pipeline);
        encoder.setViewport(frameViewport);
        encoder.setVertexBuffer(vertices, 0, 0);
        encoder.setFragmentBytes(&size, sizeof(size), 0);
        encoder.setFragmentBytes(&frameSeed, sizeof(frameSeed), 1);
        encoder.setFragmentBytes(&time, sizeof(time), 2);
        // Four vertices as a triangle strip give two triangles that cover the clip square.
        encoder.drawPrimitives(Metal::MTLPrimitiveType::triangleStrip, 0, quadCount);
        encoder.endEncoding();
    });
}

} // namespace TesselShaders
