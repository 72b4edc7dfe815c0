/*
 * Tests AboutRenderer against a recording Metal device and test views. It checks that the renderer
 * is refused without a device, queue or vertex buffer, and that its pipeline and textures follow
 * the view's format and its window's scale. It also checks what one frame encodes, and that the
 * picture matches a stored golden image. Tests that depend on time run the main run loop under a
 * virtual clock.
 */
#include "TesselShaders/AboutRenderer.h"

#include "support/ShaderTestSupport.h"

#include "AppKit/NSWindow.h"
#include "CoreGraphics/CGColorSpace.h"
#include "Dispatch/testing/VirtualClock.h"
#include "Foundation/RunLoop.h"
#include "Metal/MTLError.h"
#include "MetalKit/MTKTextureLoader.h"

#include <gtest/gtest.h>

using namespace TesselShaders;
namespace Commands = Metal::MTLRenderCommand;

TEST(AboutRenderer, isNotMadeWithoutADeviceAQueueOrAVertexBuffer)
{
    // Each spoiler takes away one thing the renderer needs: the view's device, or the device's
    // ability to make command queues or buffers. Every case must throw RendererError with
    // noValidDevice.
    const std::function<void(Metal::RecordingDevice&, MetalKit::MTKView&)> spoilers[] = {
        [](Metal::RecordingDevice&, MetalKit::MTKView& view) { view.setDevice(nullptr); },
        [](Metal::RecordingDevice& device, MetalKit::MTKView&) { device.failsToMakeQueues = true; },
        [](Metal::RecordingDevice& device, MetalKit::MTKView&) { device.failsToMakeBuffers = true; },
    };
    for (const auto& spoil : spoilers) {
        // A fresh device and view for each case, so one spoiler's failure flag does not carry into
        // the next.
        const auto device = std::make_shared<Metal::RecordingDevice>();
        const auto view = makeShaderView({40, 30}, device);
        spoil(*device, *view);
        try {
            AboutRenderer renderer(*view);
            // Reached only if the constructor returned instead of throwing.
            ADD_FAILURE() << "made";
        } catch (const RendererError& error) {
            EXPECT_EQ(error.code(), RendererError::Code::noValidDevice);
        }
    }
}

TEST(AboutRenderer, itsPipelineDrawsInTheViewsOwnFormat)
{
    const auto view = makeShaderView({40, 30});
    const AboutRenderer renderer(*view);
    EXPECT_EQ(renderer.pipelineState()->label(), "About View Pipeline");
    EXPECT_EQ(renderer.pipelineState()->colorPixelFormat(), Metal::MTLPixelFormat::rgba16Float);
    EXPECT_EQ(renderer.pipelineState()->fragmentFunction()->name(), "aboutFragmentShader");

    view->setColorPixelFormat(Metal::MTLPixelFormat::bgra8Unorm);
    // The pipeline is built in the view's colour format during construction, so a format the
    // recording device rejects makes the constructor itself throw MTLError.
    EXPECT_THROW(AboutRenderer{*view}, Metal::MTLError) << "not a format this device draws";
}

TEST(AboutRenderer, loadsBothTexturesAtTheWindowsScale)
{
    const auto view = makeShaderView({40, 30});
    // Outside any window the textures load at scale 1: the logo is 128 wide and the noise 256.
    const AboutRenderer alone(*view);
    EXPECT_EQ(alone.logoTexture()->width(), 128);
    EXPECT_EQ(alone.noiseTexture()->width(), 256);

    auto window = std::make_shared<AppKit::NSWindow>(CoreGraphics::CGRect{{0, 0}, {40, 30}});
    // A screen with backing scale 2 doubles both widths once the view is inside the window: 128 to
    // 256 and 256 to 512.
    window->setScreen(std::make_shared<AppKit::NSScreen>(CoreGraphics::CGRect{{0, 0}, {800, 600}},
                                                         CoreGraphics::CGRect{{0, 0}, {800, 600}}, 2));
    window->setContentView(std::make_shared<AppKit::NSView>());
    window->contentView()->addSubview(view);
    const AboutRenderer inWindow(*view);
    EXPECT_EQ(inWindow.logoTexture()->width(), 256);
    EXPECT_EQ(inWindow.noiseTexture()->width(), 512);
}

TEST(AboutRenderer, encodesItsSizeTimeAndTexturesAtTheirIndices)
{
    Dispatch::VirtualClock clock;
    const auto view = makeShaderView({40, 30});
    const auto renderer = std::make_shared<AboutRenderer>(*view);
    view->setDelegate(renderer);
    // 1.5 s of virtual time pass before the pause; the 3 s after it must not reach the frame's
    // time.
    Foundation::RunLoop::main().runFor(1.5);
    renderer->pause();
    Foundation::RunLoop::main().runFor(3);
    view->draw();

    const auto commandBuffer = lastCommandBuffer(*view);
    ASSERT_NE(commandBuffer, nullptr);
    EXPECT_EQ(commandBuffer->label(), "About View Command Buffer");
    EXPECT_EQ(commandBuffer->renderCommandEncoders().front()->label(), "About View Render Encoder");
    EXPECT_EQ(fragmentBytes<Metal::float2>(*commandBuffer, 0), (Metal::float2{40, 30}));
    EXPECT_EQ(fragmentBytes<float>(*commandBuffer, 1), 1.5f) << "time at index 1, held by the pause";
    // Only two byte arguments are bound, so index 2 holds nothing.
    EXPECT_EQ(fragmentBytes<float>(*commandBuffer, 2), std::nullopt);

    const auto& commands = encodedCommands(*commandBuffer);
    std::vector<std::pair<int, std::shared_ptr<Metal::MTLTexture>>> textures;
    for (const auto& command : commands) {
        if (const auto* texture = std::get_if<Commands::SetFragmentTexture>(&command))
            textures.emplace_back(texture->index, texture->texture);
    }
    EXPECT_EQ(textures, (std::vector<std::pair<int, std::shared_ptr<Metal::MTLTexture>>>{
                            {0, renderer->logoTexture()}, {1, renderer->noiseTexture()}}));
    // The last encoded command draws the four-vertex quad.
    EXPECT_EQ(std::get<Commands::DrawPrimitives>(commands.back()).vertexCount, 4);
    EXPECT_EQ(view->presentedFrameCount(), 1);
}

TEST(AboutRenderer, theAboutPictureMatchesItsGolden)
{
    Dispatch::VirtualClock clock;
    const auto view = makeShaderView({96, 72});
    view->setColorspace(CoreGraphics::CGColorSpace::extendedLinearDisplayP3);
    const auto renderer = std::make_shared<AboutRenderer>(*view);
    view->setDelegate(renderer);
    // Twenty seconds of virtual time, then a pause, fix the frame time at 20, the time the
    // golden's name carries.
    Foundation::RunLoop::main().runFor(20);
    renderer->pause();
    view->draw();
    ASSERT_NE(view->presentedImage(), nullptr);
    EXPECT_TRUE(matchesGolden(*view->presentedImage(), "about-96x72-time20"));
}
