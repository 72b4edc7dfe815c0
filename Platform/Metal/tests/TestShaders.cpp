/*
 * Implements the test shader functions, registers them by name, and keeps the coverage counters
 * that "count" fills. It also writes a library file that lists the functions, caches a library for
 * making pipelines, and provides drawStrip, which encodes and commits one strip draw. Tests call
 * resetCoverage with the target's size before drawing with "count".
 */
#include "TestShaders.h"

#include <memory>

namespace MetalTestShaders {

using namespace Metal;

namespace {

int coverageWidth = 0;
// Counters are atomic because a draw's rows are shaded on several threads at once.
std::unique_ptr<std::atomic<int>[]> coverageCounts;

float4 positions(unsigned vertexID, const VertexArguments& arguments)
{
    const std::span<const std::byte> buffer = arguments.buffer(0);
    const std::size_t offset = vertexID * sizeof(float2);
    // A vertex past the end of buffer 0 reads as (0, 0) instead of reading outside it; vertex 3
    // reads bytes 24 to 31.
    const float2 position = offset < buffer.size() ? argumentValue<float2>(buffer.subspan(offset)) : float2{};
    return {position.x, position.y, 0, 1};
}

void flat(const FragmentArguments& arguments, int, int x0, int x1, float4* colours)
{
    const float4 colour = argumentValue<float4>(arguments.bytes(0));
    for (int x = x0; x < x1; ++x)
        colours[x - x0] = colour;
}

// Built from the fragment arguments and ignores them; "where" needs only the position.
struct NoInputs {
    explicit NoInputs(const FragmentArguments&) {}
};

float4 where(float4 position, const NoInputs&) { return {position.x, position.y, 1, 1}; }

void count(const FragmentArguments&, int y, int x0, int x1, float4* colours)
{
    for (int x = x0; x < x1; ++x) {
        // Indexes by the width given to resetCoverage, so a target of another width would count
        // into the wrong cells.
        coverageCounts[std::size_t(y) * std::size_t(coverageWidth) + std::size_t(x)] += 1;
        colours[x - x0] = {};
    }
}

} // namespace

void registerAll()
{
    registerShaderFunction("positions", VertexFunction(&positions));
    registerShaderFunction("flat", FragmentFunction(&flat));
    registerShaderFunction("where", FragmentFunction(&shadePixels<NoInputs, &where>));
    registerShaderFunction("count", FragmentFunction(&count));
}

void resetCoverage(int width, int height)
{
    coverageWidth = width;
    coverageCounts = std::make_unique<std::atomic<int>[]>(std::size_t(width) * std::size_t(height));
}

int coverageAt(int x, int y) { return coverageCounts[std::size_t(y) * std::size_t(coverageWidth) + std::size_t(x)]; }

} // namespace MetalTestShaders

#include "Metal/MTLLibrary.h"
#include "testing/TemporaryFolder.h"

#include <fstream>

namespace MetalTestShaders {

std::filesystem::path writeTestLibrary(const std::filesystem::path& folder)
{
    // Registering first makes every name in the file resolve to a function of the listed kind.
    registerAll();
    std::ofstream(folder / "default.metallib") << "metallib 1\n"
                                                  "vertex positions\n"
                                                  "fragment flat\n"
                                                  "fragment where\n"
                                                  "fragment count\n";
    return folder / "default.metallib";
}

std::shared_ptr<MTLLibrary> testLibrary()
{
    const Testing::TemporaryFolder folder;
    return MTLLibrary::fromFile(writeTestLibrary(folder.path()));
}

std::shared_ptr<MTLRenderPipelineState> makePipeline(MTLDevice& device, const char* fragmentName)
{
    // The library is loaded once, on first use, and shared by every pipeline made afterwards.
    static const std::shared_ptr<MTLLibrary> library = testLibrary();
    MTLRenderPipelineDescriptor descriptor;
    descriptor.label = "Test Pipeline";
    descriptor.vertexFunction = library->makeFunction("positions");
    descriptor.fragmentFunction = library->makeFunction(fragmentName);
    descriptor.colorAttachments[0].pixelFormat = MTLPixelFormat::rgba16Float;
    return device.makeRenderPipelineState(descriptor);
}

std::shared_ptr<MTLCommandBuffer> drawStrip(MTLDevice& device, const std::shared_ptr<MTLTexture>& target,
                                            const std::vector<float2>& strip, const char* fragmentName,
                                            const std::vector<float4>& fragmentBytes)
{
    const auto buffer = device.makeBuffer(strip.data(), strip.size() * sizeof(float2));
    MTLRenderPassDescriptor pass;
    pass.colorAttachments[0].texture = target;
    pass.colorAttachments[0].loadAction = MTLLoadAction::clear;
    pass.colorAttachments[0].clearColor = {0, 0, 0, 0};
    // Each call makes its own queue and command buffer.
    const auto commandBuffer = device.makeCommandQueue()->makeCommandBuffer();
    const auto encoder = commandBuffer->makeRenderCommandEncoder(pass);
    encoder->setRenderPipelineState(makePipeline(device, fragmentName));
    encoder->setVertexBuffer(buffer, 0, 0);
    if (!fragmentBytes.empty())
        encoder->setFragmentBytes(fragmentBytes.data(), fragmentBytes.size() * sizeof(float4), 0);
    // Every vertex of the strip is drawn, so a strip of n vertices gives n - 2 triangles.
    encoder->drawPrimitives(MTLPrimitiveType::triangleStrip, 0, int(strip.size()));
    encoder->endEncoding();
    // Because commit completes the pass before returning, the caller can read the target straight
    // away.
    commandBuffer->commit();
    return commandBuffer;
}

} // namespace MetalTestShaders
