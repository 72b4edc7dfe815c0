/*
 * Tests MetalShaderRenderer on a recording Metal device. It checks which missing parts stop
 * construction and with which error, and the quad, viewport and pipeline the renderer holds. It
 * also checks the exact commands each frame encodes, frames without a drawable or a pass, resizes,
 * and how the clock holds through pauses. Last, the welcome picture must match a golden and must
 * not depend on how many raster threads shade it. The helpers build a renderer with the waveform
 * functions, read a frame's time back from fragment argument 2, and render the welcome picture
 * directly.
 */
#include "TesselShaders/MetalShaderRenderer.h"

#include "support/ShaderTestSupport.h"

#include "TesselShaders/AudioWaveformShader.h"
#include "TesselShaders/FrameEncoding.h"
#include "TesselShaders/ModuleBundle.h"

#include "Dispatch/testing/VirtualClock.h"
#include "Foundation/RunLoop.h"
#include "Metal/MTLError.h"
#include "MetalKit/TextureImage.h"
#include "CoreGraphics/CGColorSpace.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace TesselShaders;
using Metal::MTLRenderCommand::Command;
namespace Commands = Metal::MTLRenderCommand;

namespace {

// The label "Main" becomes the prefix of the command buffer label checked below, "Main Command
// Buffer".
std::shared_ptr<MetalShaderRenderer> makeRenderer(MetalKit::MTKView& view, const std::string& vertex = "audioWaveformVertexShader",
                                                  const std::string& fragment = "audioWaveformFragmentShader")
{
    return std::make_shared<MetalShaderRenderer>(view, "Main", vertex, fragment);
}

// The time the renderer hands its fragment function in a frame drawn now.
float frameTime(MetalShaderRenderer& renderer, MetalKit::MTKView& view)
{
    // Draws straight through the renderer, without the view as its delegate; -1 means nothing was
    // bound at index 2.
    renderer.draw(view);
    return fragmentBytes<float>(*lastCommandBuffer(view), 2).value_or(-1);
}

// Time passes by running the main run loop; the tests that rely on it make a VirtualClock first.
void advance(double seconds) { Foundation::RunLoop::main().runFor(seconds); }

// The welcome picture at a fixed seed and time through the module's own pipeline, at the size.
std::shared_ptr<Metal::MTLTexture> welcomePicture(Metal::MTLDevice& device, int width, int height)
{
    // Renders into its own rgba16Float texture instead of a view. It binds size, seed and time at
    // fragment indices 0, 1 and 2, like a renderer frame, with seed 1 and time 10 fixed.
    const auto target = device.makeTexture({Metal::MTLPixelFormat::rgba16Float, width, height});
    Metal::MTLRenderPassDescriptor pass;
    pass.colorAttachments[0].texture = target;
    const auto commandBuffer = device.makeCommandQueue()->makeCommandBuffer();
    const auto encoder = commandBuffer->makeRenderCommandEncoder(pass);
    encoder->setRenderPipelineState(makeRenderPipelineState(device, "audioWaveformVertexShader", "audioWaveformFragmentShader"));
    encoder->setVertexBuffer(makeQuadBuffer(device), 0, 0);
    const Metal::float2 size = {float(width), float(height)};
    const std::uint32_t seed = 1;
    const float time = 10;
    encoder->setFragmentBytes(&size, sizeof(size), 0);
    encoder->setFragmentBytes(&seed, sizeof(seed), 1);
    encoder->setFragmentBytes(&time, sizeof(time), 2);
    encoder->drawPrimitives(Metal::MTLPrimitiveType::triangleStrip, 0, 4);
    encoder->endEncoding();
    // The target is returned after commit; the golden and thread tests read its pixels back.
    commandBuffer->commit();
    return target;
}

} // namespace

TEST(MetalShaderRenderer, isNotMadeWithoutEverythingItDrawsWith)
{
    struct Case {
        const char* name;
        std::function<void(Metal::RecordingDevice&, MetalKit::MTKView&)> spoil;
        std::string vertex;   // empty: the welcome view's
        std::string fragment; // empty: the welcome view's
        bool noValidDevice = false;
    };
    const Case cases[] = {
        {"no device", [](Metal::RecordingDevice&, MetalKit::MTKView& view) { view.setDevice(nullptr); }, {}, {}, true},
        {"no queue", [](Metal::RecordingDevice& device, MetalKit::MTKView&) { device.failsToMakeQueues = true; }, {}, {}, true},
        {"no vertex buffer", [](Metal::RecordingDevice& device, MetalKit::MTKView&) { device.failsToMakeBuffers = true; }, {}, {}, true},
        {"missing vertex function", {}, "noSuchVertexShader", {}, false},
        {"missing fragment function", {}, {}, "noSuchFragmentShader", false},
        {"functions swapped", {}, "audioWaveformFragmentShader", "audioWaveformVertexShader", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto device = std::make_shared<Metal::RecordingDevice>();
        const auto view = makeShaderView({40, 30}, device);
        if (c.spoil)
            c.spoil(*device, *view);
        try {
            // An empty vertex or fragment name falls back to the welcome function, so each case
            // changes one thing only.
            makeRenderer(*view, c.vertex.empty() ? "audioWaveformVertexShader" : c.vertex,
                         c.fragment.empty() ? "audioWaveformFragmentShader" : c.fragment);
            ADD_FAILURE() << "made";
        } catch (const RendererError& error) {
            // Resource failures throw RendererError. Unknown or swapped function names instead
            // throw MTLError with pipelineInvalid.
            EXPECT_TRUE(c.noValidDevice);
            EXPECT_EQ(error.code(), RendererError::Code::noValidDevice);
            EXPECT_EQ(error.localizedDescription(), "No valid metal device");
        } catch (const Metal::MTLError& error) {
            EXPECT_FALSE(c.noValidDevice) << error.what();
            EXPECT_EQ(error.code(), Metal::MTLError::Code::pipelineInvalid);
        }
    }
}

TEST(MetalShaderRenderer, holdsAQuadTheDrawableSizedViewportAndTheShaderPipeline)
{
    const auto view = makeShaderView({40, 30});
    const auto renderer = makeRenderer(*view);

    // Four corners of two floats each, 4 × 2 × 4 = 32 bytes, in triangle-strip order: bottom left,
    // top left, bottom right, top right.
    ASSERT_EQ(renderer->vertexBuffer()->length(), 32u);
    float corners[8];
    std::memcpy(corners, renderer->vertexBuffer()->contents(), sizeof(corners));
    EXPECT_EQ(std::vector<float>(corners, corners + 8), (std::vector<float>{-1, -1, -1, 1, 1, -1, 1, 1}));
    EXPECT_EQ(renderer->vertexCount(), 4);
    // The viewport spans the 40 by 30 drawable, with depth 0 to 1.
    EXPECT_EQ(renderer->viewport(), (Metal::MTLViewport{0, 0, 40, 30, 0, 1}));
    EXPECT_EQ(renderer->pipelineState()->label(), "Shader Pipeline");
    EXPECT_EQ(renderer->pipelineState()->colorPixelFormat(), Metal::MTLPixelFormat::rgba16Float);
    EXPECT_EQ(renderer->pipelineState()->vertexFunction()->name(), "audioWaveformVertexShader");
    EXPECT_EQ(renderer->pipelineState()->fragmentFunction()->name(), "audioWaveformFragmentShader");
    EXPECT_NE(makeRenderer(*view)->seed(), renderer->seed()) << "each renderer draws its own seed";
}

TEST(MetalShaderRenderer, encodesEachFrameInTheOrderAndLayoutItsShadersRead)
{
    const auto view = makeShaderView({40, 30});
    const auto renderer = makeRenderer(*view);
    view->setDelegate(renderer);
    view->draw();

    const auto commandBuffer = lastCommandBuffer(*view);
    ASSERT_NE(commandBuffer, nullptr);
    EXPECT_EQ(commandBuffer->label(), "Main Command Buffer");
    EXPECT_EQ(commandBuffer->status(), Metal::MTLCommandBufferStatus::completed);
    EXPECT_EQ(commandBuffer->drawablesToPresent().size(), 1u);
    EXPECT_EQ(view->presentedFrameCount(), 1);

    const auto& commands = encodedCommands(*commandBuffer);
    // Seven commands: the pipeline, the viewport, the vertex buffer, three fragment byte
    // arguments, then the draw.
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(std::get<Commands::SetRenderPipelineState>(commands[0]).state, renderer->pipelineState());
    EXPECT_EQ(std::get<Commands::SetViewport>(commands[1]).viewport, (Metal::MTLViewport{0, 0, 40, 30, 0, 1}));
    const auto& vertexBuffer = std::get<Commands::SetVertexBuffer>(commands[2]);
    EXPECT_EQ(vertexBuffer.buffer, renderer->vertexBuffer());
    EXPECT_EQ(vertexBuffer.offset, 0u);
    EXPECT_EQ(vertexBuffer.index, 0);
    const int expectedIndex[3] = {0, 1, 2};
    // The resolution is a float2 of 8 bytes; the seed (32-bit integer) and the time (float) take 4
    // bytes each.
    const std::size_t expectedLength[3] = {8, 4, 4};
    for (int i = 0; i < 3; ++i) {
        const auto& bytes = std::get<Commands::SetFragmentBytes>(commands[std::size_t(3 + i)]);
        EXPECT_EQ(bytes.index, expectedIndex[i]);
        EXPECT_EQ(bytes.bytes.size(), expectedLength[i]);
    }
    EXPECT_EQ(fragmentBytes<Metal::float2>(*commandBuffer, 0), (Metal::float2{40, 30}));
    EXPECT_EQ(fragmentBytes<std::uint32_t>(*commandBuffer, 1), renderer->seed());
    const auto& draw = std::get<Commands::DrawPrimitives>(commands[6]);
    EXPECT_EQ(draw.type, Metal::MTLPrimitiveType::triangleStrip);
    EXPECT_EQ(draw.vertexStart, 0);
    EXPECT_EQ(draw.vertexCount, 4);
}

TEST(MetalShaderRenderer, aFrameWithoutADrawableIsCommittedUnpresentedAndOneWithoutAPassIsSkipped)
{
    class ViewWithoutDrawables : public MetalKit::MTKView {
    public:
        using MTKView::MTKView;
        // Hands out a drawable for the pass, then none when asked for one to present.
        std::shared_ptr<Metal::MTLDrawable> currentDrawable() override
        {
            return drawablesLeft-- > 0 ? MTKView::currentDrawable() : nullptr;
        }
        int drawablesLeft = 1;
    };
    const auto device = std::make_shared<Metal::RecordingDevice>();
    const auto view = std::make_shared<ViewWithoutDrawables>(CoreGraphics::CGRect{{0, 0}, {20, 20}}, device);
    // Paused, so the view draws only when draw() is called.
    view->setPaused(true);
    view->setColorPixelFormat(Metal::MTLPixelFormat::rgba16Float);
    view->setFrame({{0, 0}, {20, 20}});
    const auto renderer = makeRenderer(*view);
    view->setDelegate(renderer);

    // In the first frame the pass takes the one drawable and the request to present gets none. The
    // buffer is still committed and completes, with no drawable to present.
    view->draw();
    ASSERT_EQ(device->commandBuffers().size(), 1u);
    EXPECT_EQ(device->commandBuffers()[0]->status(), Metal::MTLCommandBufferStatus::completed);
    EXPECT_TRUE(device->commandBuffers()[0]->drawablesToPresent().empty());

    // A zero-size frame gives no render pass, so the renderer returns before making a command
    // buffer even though drawables are left.
    view->setFrame({{0, 0}, {0, 0}});
    view->drawablesLeft = 2;
    view->draw();
    EXPECT_EQ(device->commandBuffers().size(), 1u) << "a zero-size drawable gives no pass, so no command buffer";
}

TEST(MetalShaderRenderer, aResizeReachesTheNextFramesResolution)
{
    const auto view = makeShaderView({40, 30});
    const auto renderer = makeRenderer(*view);
    view->setDelegate(renderer);

    // The new frame reaches the renderer through the view's delegate, so its resolution is 640 by
    // 360 before any frame is drawn.
    view->setFrame({{0, 0}, {640, 360}});
    EXPECT_EQ(renderer->resolution(), (Metal::float2{640, 360}));
    // Doubling the layer's scale doubles the drawable, so the next frame carries 1280 by 720.
    view->layer().setContentsScale(2);
    view->draw();
    EXPECT_EQ(fragmentBytes<Metal::float2>(*lastCommandBuffer(*view), 0), (Metal::float2{1280, 720}));
}

// The clock counts time on the monotonic clock (which the virtual clock stands for here), not
// the date, and holds still while the window is not key.
TEST(MetalShaderRenderer, theClockHoldsStillThroughAPauseEvenWhenAFrameIsDrawnDuringIt)
{
    Dispatch::VirtualClock clock;
    const auto view = makeShaderView({40, 30});
    const auto renderer = makeRenderer(*view);

    // Frame time is the seconds since the renderer was made, less the time spent paused: 0 now,
    // then 1 after one second.
    EXPECT_FLOAT_EQ(frameTime(*renderer, *view), 0);
    advance(1);
    EXPECT_FLOAT_EQ(frameTime(*renderer, *view), 1);

    advance(1);
    // The pause starts at 2 s, so a frame drawn at 7 s still reports 2.
    renderer->setPauseTime(Dispatch::DispatchTime::now()); // resigns key at 2 s
    advance(5);
    EXPECT_FLOAT_EQ(frameTime(*renderer, *view), 2) << "a frame asked for during the pause";
    advance(5);
    // Resuming at 12 s adds the 10 s since the pause to pausedTime and clears the pause time, so
    // the clock reads 12 − 10 = 2.
    renderer->resumeAfterPause(); // becomes key at 12 s
    EXPECT_DOUBLE_EQ(renderer->pausedTime(), 10);
    EXPECT_FALSE(renderer->pauseTime());
    EXPECT_FLOAT_EQ(frameTime(*renderer, *view), 2) << "the same on both sides of the pause";

    // A resume with no pause time set adds nothing, so pausedTime stays at 10.
    renderer->resumeAfterPause(); // becomes key again without resigning
    EXPECT_DOUBLE_EQ(renderer->pausedTime(), 10);
    advance(0.5);
    // 12.5 − 10 = 2.5.
    EXPECT_FLOAT_EQ(frameTime(*renderer, *view), 2.5f);
}

TEST(MetalShaderRenderer, theWelcomePictureMatchesItsGolden)
{
    const auto device = std::make_shared<Metal::MTLDevice>();
    // The half-float picture is turned into an sRGB image from extended linear sRGB before the
    // comparison.
    EXPECT_TRUE(matchesGolden(*MetalKit::sRGBImage(*welcomePicture(*device, 96, 72), CoreGraphics::CGColorSpace::extendedLinearSRGB,
                                                   "welcome"),
                              "audioWaveform-96x72-seed1-time10"));
}

// The rows of a frame shared out among threads come out as one thread shades them, bit for bit.
TEST(MetalShaderRenderer, theWelcomePictureIsTheSameShadedOnOneThreadOrOnFour)
{
    const auto device = std::make_shared<Metal::MTLDevice>();
    // Renders 800 by 600 with the given number of threads and returns the raw half-float bit
    // patterns, so equality means bit for bit.
    const auto pixels = [&device](int threads) {
        device->setRasterThreadCount(threads);
        const auto picture = welcomePicture(*device, 800, 600);
        std::vector<Metal::half> values(std::size_t(800) * 600 * 4);
        // Row stride: 800 pixels × 4 channels × 2 bytes.
        picture->getBytes(values.data(), std::size_t(800) * 4 * sizeof(Metal::half), {0, 0, 800, 600});
        std::vector<std::uint16_t> bits(values.size());
        std::memcpy(bits.data(), values.data(), values.size() * sizeof(Metal::half));
        return bits;
    };
    const std::vector<std::uint16_t> alone = pixels(1);
    EXPECT_EQ(pixels(4), alone);
    EXPECT_EQ(pixels(3), alone) << "bands of unequal height";
}
