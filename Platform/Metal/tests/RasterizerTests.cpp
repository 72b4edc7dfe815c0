/*
 * Tests the rasterizer through triangle strips drawn with the "count" and "where" test shaders.
 * The strips check that every covered pixel is shaded exactly once, including along shared edges,
 * that clip-space top is row 0, that fragment positions are pixel centres, that draws stay within
 * the viewport, and that degenerate strips shade nothing.
 */
#include "TestShaders.h"

#include "Metal/MTLDevice.h"

#include <gtest/gtest.h>

#include <random>

using namespace Metal;
using MetalTestShaders::coverageAt;
using MetalTestShaders::drawStrip;

namespace {

std::shared_ptr<MTLTexture> makeTarget(MTLDevice& device, int width, int height)
{
    // rgba16Float is the only format the device makes textures in.
    return device.makeTexture({MTLPixelFormat::rgba16Float, width, height});
}

// How many pixels were shaded other than once.
int pixelsNotShadedOnce(int width, int height)
{
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            wrong += coverageAt(x, y) != 1;
    }
    return wrong;
}

} // namespace

TEST(Rasterizer, aQuadOverTheWholeTargetShadesEveryPixelOnce)
{
    const auto device = std::make_shared<MTLDevice>();
    for (const auto& [width, height] : {std::pair{1, 1}, {37, 23}, {64, 64}, {800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        MetalTestShaders::resetCoverage(width, height);
        // The four vertices make two triangles that share the diagonal, so pixels on that diagonal
        // test that a shared edge is not shaded twice.
        drawStrip(*device, makeTarget(*device, width, height), {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}, "count");
        EXPECT_EQ(pixelsNotShadedOnce(width, height), 0);
    }
}

// A zigzag strip between the top and bottom edges tiles the target with slanted edges that pass
// exactly through pixel centres, where only the fill rule decides.
TEST(Rasterizer, sharedEdgesThroughPixelCentresShadeEachPixelOnce)
{
    const auto device = std::make_shared<MTLDevice>();
    // The fixed seed makes every run draw the same strip.
    std::mt19937 random(20240611);
    for (const auto& [width, height] : {std::pair{16, 16}, {37, 23}, {101, 7}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        std::vector<float2> strip;
        float topX = -1;
        float bottomX = -1;
        // The strip alternates bottom and top vertices, so each triangle spans the full height and
        // neighbours share a slanted edge.
        strip.push_back({bottomX, -1});
        strip.push_back({topX, 1});
        std::uniform_int_distribution<int> step(1, 6);
        // Loops until both edges reach x = 1. For example, with width 16 a step of 3 advances by
        // 3/16 in clip space, which is one and a half pixels; min clamps the last vertices to 1.
        while (topX < 1 || bottomX < 1) {
            // Steps of half pixels put vertices on centres and on edges alike.
            const auto advance = [&](float x) { return std::min(1.f, x + float(step(random)) / float(width)); };
            bottomX = advance(bottomX);
            strip.push_back({bottomX, -1});
            topX = advance(topX);
            strip.push_back({topX, 1});
        }
        MetalTestShaders::resetCoverage(width, height);
        drawStrip(*device, makeTarget(*device, width, height), strip, "count");
        EXPECT_EQ(pixelsNotShadedOnce(width, height), 0);
    }
}

TEST(Rasterizer, clipSpaceTopIsTheFirstRowAndPositionsArePixelCentres)
{
    const auto device = std::make_shared<MTLDevice>();
    const auto target = makeTarget(*device, 8, 6);
    // The upper half of clip space: y from 0 to 1.
    drawStrip(*device, target, {{-1, 0}, {-1, 1}, {1, 0}, {1, 1}}, "where");

    // Clip y from 0 to 1 covers rows 0 to 2 of 6. Pixel (0, 0) reports its centre (0.5, 0.5), and
    // (7, 2) is the last covered pixel.
    EXPECT_EQ(target->read(0, 0), (float4{0.5f, 0.5f, 1, 1}));
    EXPECT_EQ(target->read(7, 2), (float4{7.5f, 2.5f, 1, 1}));
    // Row 3 is the first row of the lower half and keeps the clear colour.
    EXPECT_EQ(target->read(3, 3), (float4{}));
    EXPECT_EQ(target->read(7, 5), (float4{}));
}

TEST(Rasterizer, aDrawStaysInsideItsViewport)
{
    const auto device = std::make_shared<MTLDevice>();
    const auto target = makeTarget(*device, 10, 10);
    // 32 bytes are the four float2 corners of clip space, at 8 bytes each.
    const auto buffer = device->makeBuffer(std::vector<float2>{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}.data(), 32);
    MTLRenderPassDescriptor pass;
    pass.colorAttachments[0].texture = target;
    pass.colorAttachments[0].loadAction = MTLLoadAction::clear;
    pass.colorAttachments[0].clearColor = {0, 0, 0, 0};
    const auto commandBuffer = device->makeCommandQueue()->makeCommandBuffer();
    const auto encoder = commandBuffer->makeRenderCommandEncoder(pass);
    encoder->setRenderPipelineState(MetalTestShaders::makePipeline(*device, "where"));
    // The whole-target quad maps onto origin (2, 3) with size 4 by 5, so columns 2 to 5 and rows 3
    // to 7 get alpha 1.
    encoder->setViewport({2, 3, 4, 5, 0, 1});
    encoder->setVertexBuffer(buffer, 0, 0);
    encoder->drawPrimitives(MTLPrimitiveType::triangleStrip, 0, 4);
    encoder->endEncoding();
    commandBuffer->commit();

    int shaded = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
            EXPECT_EQ(target->read(x, y).w, inside ? 1 : 0) << x << ", " << y;
            shaded += inside;
        }
    }
    // 4 columns by 5 rows give 20 pixels.
    EXPECT_EQ(shaded, 20);
}

// A strip whose vertices lie on one line makes only zero-area triangles, and two vertices make no
// triangle at all; in both cases the total coverage must stay 0.
TEST(Rasterizer, degenerateAndTooShortStripsShadeNothing)
{
    const auto device = std::make_shared<MTLDevice>();
    const std::vector<std::vector<float2>> strips = {
        {{-1, -1}, {0, 0}, {1, 1}, {0.5f, 0.5f}}, // on one line
        {{-1, -1}, {1, 1}},                        // no triangle
    };
    for (const auto& strip : strips) {
        MetalTestShaders::resetCoverage(9, 9);
        drawStrip(*device, makeTarget(*device, 9, 9), strip, "count");
        int shaded = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                shaded += coverageAt(x, y);
        EXPECT_EQ(shaded, 0);
    }
}
