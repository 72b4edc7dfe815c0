/*
 * Tests MTKView against a recording Metal device: the frame clock and pausing under a virtual
 * clock, grouped setNeedsDisplay requests, drawing the presented image in a window, drawable
 * sizing with the window's scale, the cases that give no drawable, and the sRGB conversion of
 * presented pixels. Each Fixture builds a 40 × 30-point view set to rgba16Float with a
 * FrameCounter delegate. The delegate's draw clears the drawable and presents it.
 */
#include "MetalKit/MTKView.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSViewLayerContentScaleDelegate.h"
#include "AppKit/NSWindow.h"
#include "CoreGraphics/CGColorSpace.h"
#include "CoreGraphics/CGRecordingContext.h"
#include "Dispatch/testing/VirtualClock.h"
#include "Foundation/RunLoop.h"
#include "Metal/testing/RecordingDevice.h"

#include <gtest/gtest.h>

using namespace MetalKit;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using Foundation::RunLoop;

namespace {

// Counts frames and size changes; draws a frame by clearing the drawable and presenting it.
class FrameCounter : public MTKViewDelegate {
public:
    void mtkView(MTKView&, CGSize drawableSizeWillChange) override { sizes.push_back(drawableSizeWillChange); }
    void draw(MTKView& view) override
    {
        ++frames;
        // A null pass still counts as a frame, which lets tests tell frames asked for apart from
        // frames that could draw.
        const auto pass = view.currentRenderPassDescriptor();
        if (!pass)
            return;
        ++framesWithAPass;
        const auto commandBuffer = view.device()->makeCommandQueue()->makeCommandBuffer();
        commandBuffer->makeRenderCommandEncoder(*pass)->endEncoding();
        // Presenting the drawable the pass used is what reaches MTKView::present and produces the
        // view's image.
        commandBuffer->present(view.currentDrawable());
        commandBuffer->commit();
    }
    int frames = 0;
    int framesWithAPass = 0;
    std::vector<CGSize> sizes;
};

struct Fixture {
    Fixture()
    {
        view->setColorPixelFormat(Metal::MTLPixelFormat::rgba16Float);
        // The view holds the delegate weakly; the counter member keeps it alive for the fixture's
        // lifetime.
        view->setDelegate(counter);
    }
    std::shared_ptr<Metal::MTLDevice> device = std::make_shared<Metal::RecordingDevice>();
    std::shared_ptr<MTKView> view = std::make_shared<MTKView>(CGRect{{0, 0}, {40, 30}}, device);
    std::shared_ptr<FrameCounter> counter = std::make_shared<FrameCounter>();
};

// The pixel's 8-bit components (red, green, blue, alpha), premultiplied as the image keeps them.
std::array<int, 4> pixelOf(const CoreGraphics::CGImage& image, int x, int y)
{
    // Rows are stepped by bytesPerRow, not width × 4.
    const auto* row = image.data() + y * image.bytesPerRow();
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {int(argb >> 16 & 0xff), int(argb >> 8 & 0xff), int(argb & 0xff), int(argb >> 24)};
}

} // namespace

TEST(MTKView, itsClockAsksForFramesAtThePreferredRateUntilPaused)
{
    // Under the virtual clock, runFor advances simulated time, so one second at the default rate
    // is expected to give exactly 60 frames.
    Dispatch::VirtualClock clock;
    Fixture fixture;
    RunLoop::main().runFor(1.0);
    EXPECT_EQ(fixture.counter->frames, 60);

    fixture.view->setPaused(true);
    RunLoop::main().runFor(1.0);
    EXPECT_EQ(fixture.counter->frames, 60) << "a paused view costs nothing";

    fixture.view->setPreferredFramesPerSecond(30);
    // The rate is set while paused and takes effect on unpausing: 60 earlier frames plus 30 in
    // this second makes 90.
    fixture.view->setPaused(false);
    RunLoop::main().runFor(1.0);
    EXPECT_EQ(fixture.counter->frames, 90);
}

TEST(MTKView, needsDisplayAsksForOneFrameEvenWhilePausedWhenEnabled)
{
    Dispatch::VirtualClock clock;
    Fixture fixture;
    fixture.view->setPaused(true);

    fixture.view->setNeedsDisplay(true);
    // A run of zero length gives a queued request its chance to run; with requests not enabled,
    // none was queued.
    RunLoop::main().runFor(0);
    EXPECT_EQ(fixture.counter->frames, 0) << "not enabled";

    fixture.view->setEnableSetNeedsDisplay(true);
    fixture.view->setNeedsDisplay(true);
    // The second call comes before the run loop turns, so both calls share one frame.
    fixture.view->setNeedsDisplay(true);
    RunLoop::main().runFor(0);
    EXPECT_EQ(fixture.counter->frames, 1);
}

TEST(MTKView, drawsItsLastPresentedFrameInItsWindowAndAsksToBeDrawnForEachNewOne)
{
    Fixture fixture;
    fixture.view->setClearColor({0.2159, 0.2159, 0.2159, 1});
    CoreGraphics::CGRecordingContext context;
    // The no-op deleter leaves the stack-allocated context owned by the test.
    const auto graphics = std::make_shared<AppKit::NSGraphicsContext>(std::shared_ptr<CoreGraphics::CGContext>(&context, [](auto*) {}), false);

    const auto images = [&] {
        std::vector<CoreGraphics::CGRecordedCall> found;
        for (const auto& call : context.calls())
            if (call.kind == CoreGraphics::CGRecordedCall::Kind::image)
                found.push_back(call);
        return found;
    };
    fixture.view->displayRectIgnoringOpacity(fixture.view->bounds(), graphics);
    EXPECT_TRUE(images().empty()) << "nothing presented yet";
    fixture.view->draw();
    // Presenting the frame marked the view for display.
    EXPECT_TRUE(fixture.view->needsDisplay());
    fixture.view->displayRectIgnoringOpacity(fixture.view->bounds(), graphics);
    ASSERT_EQ(images().size(), 1u);
    // At scale 1, the 40 × 30-pixel image fills the 40 × 30-point bounds.
    EXPECT_EQ(images()[0].rect, (CGRect{{0, 0}, {40, 30}}));
    EXPECT_EQ(images()[0].imagePixels, (CGSize{40, 30}));
}

TEST(MTKView, theDrawableFollowsTheBoundsAndAWindowsScaleWhenTheLayerDelegateAgrees)
{
    struct ScaleFollower : AppKit::NSViewLayerContentScaleDelegate {
        bool layer(QuartzCore::CALayer&, CoreGraphics::CGFloat, AppKit::NSWindow&) override { return follows; }
        bool follows = false;
    };
    Fixture fixture;
    auto window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {40, 30}});
    window->setScreen(std::make_shared<AppKit::NSScreen>(CGRect{{0, 0}, {800, 600}}, CGRect{{0, 0}, {800, 600}}, 2));
    window->setContentView(std::make_shared<AppKit::NSView>());
    window->contentView()->addSubview(fixture.view);
    const auto follower = std::make_shared<ScaleFollower>();
    fixture.view->layer().setDelegate(follower);

    fixture.view->draw();
    // The screen's scale is 2, but the delegate refuses, so contentsScale stays 1.
    EXPECT_EQ(fixture.view->drawableSize(), (CGSize{40, 30})) << "the delegate keeps the scale at 1";

    follower->follows = true;
    fixture.view->draw();
    EXPECT_EQ(fixture.view->layer().contentsScale(), 2);
    EXPECT_EQ(fixture.view->drawableSize(), (CGSize{80, 60}));

    fixture.view->setFrame({{0, 0}, {50.3, 20}});
    // setFrame resizes at once: 50.3 × 2 = 100.6 rounds to 101, and 20 × 2 gives 40.
    EXPECT_EQ(fixture.view->drawableSize(), (CGSize{101, 40})) << "before the next frame";
    // Each size is reported once; the first draw reports 40 × 30 because the size starts out
    // different.
    EXPECT_EQ(fixture.counter->sizes, (std::vector<CGSize>{{40, 30}, {80, 60}, {101, 40}}));
}

// A drawable of no pixels never reaches a shader: there is no pass to draw it with.
TEST(MTKView, aZeroSizeOrAnUndrawableFormatGivesNoPassAndNoDrawable)
{
    Fixture fixture;
    // A zero width still asks the delegate for a frame, but gives it no pass.
    fixture.view->setFrame({{0, 0}, {0, 30}});
    fixture.view->draw();
    EXPECT_EQ(fixture.counter->frames, 1);
    EXPECT_EQ(fixture.counter->framesWithAPass, 0);

    fixture.view->setFrame({{0, 0}, {40, 30}});
    // The recording device makes no texture in bgra8Unorm, so no drawable comes of it.
    fixture.view->setColorPixelFormat(Metal::MTLPixelFormat::bgra8Unorm);
    fixture.view->draw();
    EXPECT_EQ(fixture.counter->framesWithAPass, 0);

    fixture.view->setColorPixelFormat(Metal::MTLPixelFormat::rgba16Float);
    // With no device, currentDrawable returns before making a texture, so nothing is ever
    // presented.
    fixture.view->setDevice(nullptr);
    fixture.view->draw();
    EXPECT_EQ(fixture.counter->framesWithAPass, 0);
    EXPECT_EQ(fixture.view->presentedImage(), nullptr);
}

TEST(MTKView, presentedFramesReachTheWindowInSRGB)
{
    struct Case {
        const char* name;
        std::string_view colorspace;
        Metal::MTLClearColor clear;
        std::array<int, 4> pixel;
    };
    // Each case draws one frame of its clear colour and reads the bottom-right pixel.
    const Case cases[] = {
        // Linear 0.2159 encodes to 128 / 255.
        {"linear sRGB grey", CoreGraphics::CGColorSpace::extendedLinearSRGB, {0.2159, 0.2159, 0.2159, 1}, {128, 128, 128, 255}},
        {"beyond white", CoreGraphics::CGColorSpace::extendedLinearSRGB, {2.5, 1, -0.5, 1}, {255, 255, 0, 255}},
        {"P3 grey is the same grey", CoreGraphics::CGColorSpace::extendedLinearDisplayP3, {0.2159, 0.2159, 0.2159, 1}, {128, 128, 128, 255}},
        // P3's pure red lies outside sRGB: its nearest is sRGB's red.
        {"P3 red", CoreGraphics::CGColorSpace::extendedLinearDisplayP3, {1, 0, 0, 1}, {255, 0, 0, 255}},
        {"half clear", CoreGraphics::CGColorSpace::extendedLinearSRGB, {1, 1, 1, 0.5}, {128, 128, 128, 128}},
    };
    // A fresh Fixture for each case keeps textures and images from one case out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture fixture;
        fixture.view->setColorspace(c.colorspace);
        fixture.view->setClearColor(c.clear);
        fixture.view->draw();
        ASSERT_NE(fixture.view->presentedImage(), nullptr);
        EXPECT_EQ(fixture.view->presentedImage()->width(), 40);
        // The half-clear case reads 128 for each colour because white is premultiplied by alpha
        // 0.5.
        EXPECT_EQ(pixelOf(*fixture.view->presentedImage(), 39, 29), c.pixel);
    }
}
