/*
 * Tests for the shader view controllers, their shared lifecycle helper and the sample view. Each
 * test sets a controller's view into a window on a screen of a chosen scale, then changes the key
 * window through the shared application. The controller calls follow a fixed order: viewWillAppear
 * makes the Metal view and renderer, viewDidAppear starts watching the window, and
 * viewDidDisappear pauses the view and drops it. With a VirtualClock in scope, RunLoop::runFor
 * advances time, so the time a renderer spends paused can be checked to the second.
 */
#include "TesselShaders/AboutShaderViewController.h"
#include "TesselShaders/ContentViewShader.h"
#include "TesselShaders/MetalShaderViewController.h"

#include "support/ShaderTestSupport.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "CoreGraphics/CGColorSpace.h"
#include "Dispatch/testing/VirtualClock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace TesselShaders;
using CoreGraphics::CGRect;

namespace {

// A window on a screen of the scale, holding the view.
std::shared_ptr<AppKit::NSWindow> windowHolding(const std::shared_ptr<AppKit::NSView>& view, CoreGraphics::CGFloat scale = 1)
{
    // The window is 400 by 300 points and titled; its size matters only where a test compares
    // frames.
    auto window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {400, 300}}, AppKit::NSWindowStyleMask::titled);
    // The screen's scale becomes the backing scale the tests read back as the layer's
    // contentsScale, so a scale of 2 gives a contentsScale of 2.
    window->setScreen(std::make_shared<AppKit::NSScreen>(CGRect{{0, 0}, {800, 600}}, CGRect{{0, 0}, {800, 600}}, scale));
    window->setContentView(std::make_shared<AppKit::NSView>());
    // A fresh content view holds the view, so the view has both a window and a superview before
    // any controller call.
    window->contentView()->addSubview(view);
    return window;
}

// A 300 by 300 view with the renderer name "Main" and the two shader function names, the same
// values the ContentViewShader test expects its controller to carry.
std::shared_ptr<MetalShaderViewController> welcomeController()
{
    return std::make_shared<MetalShaderViewController>(std::make_shared<AppKit::NSView>(CGRect{{0, 0}, {300, 300}}), "Main",
                                                       "audioWaveformVertexShader", "audioWaveformFragmentShader");
}

// A renderer that counts what its controller asks of it.
struct CountingRenderer : PausableRenderer {
    void mtkView(MetalKit::MTKView&, CoreGraphics::CGSize) override {}
    void draw(MetalKit::MTKView&) override {}
    // Counts every call, whether it sets a time or clears one.
    void setPauseTime(std::optional<Dispatch::DispatchTime>) override { ++pauses; }
    void resumeAfterPause() override { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};

// A controller whose shader views draw with a counting renderer.
struct CountingController : AppKit::NSViewController, AppKit::NSViewLayerContentScaleDelegate {
    // The controller needs a view of its own so that windowHolding can place it in a window.
    CountingController()
    {
        setView(std::make_shared<AppKit::NSView>(CGRect{{0, 0}, {100, 100}}));
    }
    // Accepts every change of scale.
    bool layer(QuartzCore::CALayer&, CoreGraphics::CGFloat, AppKit::NSWindow&) override { return true; }
    // Declared before lifecycle, so the renderer exists by the time the lifecycle is built.
    std::shared_ptr<CountingRenderer> renderer = std::make_shared<CountingRenderer>();
    // The factory hands back the same counting renderer for every Metal view, so the counts add up
    // across appearances.
    ShaderViewLifecycle lifecycle{*this, "TesselShaders/Test", [this](MetalKit::MTKView&) { return renderer; }};
};

// Passing nullptr leaves no window key; several tests end that way so that no window stays key
// after them.
void makeKey(const std::shared_ptr<AppKit::NSWindow>& window) { AppKit::NSApplication::shared()->setKeyWindow(window); }

} // namespace

TEST(MetalShaderViewController, makesOneMetalViewFilledByItsRendererWhenItsViewWillAppear)
{
    const auto controller = welcomeController();
    // Scale 2, so the contents scale and drawable size below are twice the point sizes.
    const auto window = windowHolding(controller->view(), 2);
    controller->viewWillAppear();
    const auto mtkView = controller->metalKitView();
    ASSERT_NE(mtkView, nullptr);
    // A second viewWillAppear keeps the view it already made.
    controller->viewWillAppear();
    EXPECT_EQ(controller->metalKitView(), mtkView) << "made once";

    EXPECT_EQ(mtkView->superview(), controller->view().get());
    EXPECT_TRUE(mtkView->autoResizeDrawable());
    EXPECT_TRUE(mtkView->enableSetNeedsDisplay());
    EXPECT_EQ(mtkView->colorPixelFormat(), Metal::MTLPixelFormat::rgba16Float);
    EXPECT_EQ(mtkView->colorspace(), CoreGraphics::CGColorSpace::extendedLinearSRGB);
    EXPECT_EQ(mtkView->preferredFramesPerSecond(), 60);
    EXPECT_EQ(mtkView->layer().contentsScale(), 2);
    EXPECT_EQ(mtkView->layer().delegate(), std::dynamic_pointer_cast<QuartzCore::CALayerDelegate>(controller));
    ASSERT_NE(controller->renderer(), nullptr);
    EXPECT_EQ(mtkView->delegate(), std::static_pointer_cast<MetalKit::MTKViewDelegate>(controller->renderer()));
    EXPECT_EQ(controller->renderer()->name(), "Main");

    // Resizing the controller's view at scale 2 gives a 400 by 300 frame and an 800 by 600
    // drawable.
    controller->view()->setFrame({{0, 0}, {400, 300}});
    EXPECT_EQ(mtkView->frame(), (CGRect{{0, 0}, {400, 300}})) << "pinned to every side";
    EXPECT_EQ(mtkView->drawableSize(), (CoreGraphics::CGSize{800, 600}));
}

TEST(MetalShaderViewController, withoutADeviceTheViewStaysBlankAndNothingFails)
{
    // No Metal device for this test.
    Metal::setSystemDefaultDeviceForTesting([] { return nullptr; });
    const auto controller = welcomeController();
    const auto window = windowHolding(controller->view());
    controller->viewWillAppear();
    controller->viewDidAppear();
    // Restored before the assertions, so that a failing ASSERT cannot return early and leave later
    // tests without a device.
    Metal::setSystemDefaultDeviceForTesting({});
    ASSERT_NE(controller->metalKitView(), nullptr);
    EXPECT_EQ(controller->renderer(), nullptr);
    EXPECT_EQ(controller->metalKitView()->delegate(), nullptr);
}

TEST(MetalShaderViewController, pausesWhileItsWindowIsNotKeyAndIgnoresOtherWindows)
{
    Dispatch::VirtualClock clock;
    const auto controller = welcomeController();
    const auto window = windowHolding(controller->view());
    const auto other = windowHolding(std::make_shared<AppKit::NSView>());
    controller->viewWillAppear();
    controller->viewDidAppear();
    // The window becomes key, so drawing runs.
    makeKey(window);
    const auto mtkView = controller->metalKitView();
    EXPECT_FALSE(mtkView->isPaused());

    // No frame has been presented before the first pause.
    EXPECT_EQ(mtkView->presentedFrameCount(), 0);
    makeKey(other);
    EXPECT_TRUE(mtkView->isPaused());
    EXPECT_TRUE(controller->renderer()->pauseTime());
    EXPECT_EQ(mtkView->presentedFrameCount(), 1) << "paused before its first frame, it still shows one";
    // Ten virtual seconds pass while paused and present nothing.
    Foundation::RunLoop::main().runFor(10);
    EXPECT_EQ(mtkView->presentedFrameCount(), 1);
    makeKey(window);
    EXPECT_FALSE(mtkView->isPaused());
    // The renderer counts exactly the ten seconds spent paused.
    EXPECT_DOUBLE_EQ(controller->renderer()->pausedTime(), 10);

    // The other window's key changes are not this controller's business.
    Foundation::NotificationCenter::defaultCenter().post(AppKit::NSWindowDidResignKeyNotification, other);
    EXPECT_FALSE(mtkView->isPaused());
    makeKey(nullptr);
}

// Registrations are made once per appearance and end with it, and with the controller: a
// notification never reaches a controller twice, nor one that has gone away.
TEST(ShaderViewLifecycle, watchesItsWindowOnceWhileItsViewIsShownAndNeverAfter)
{
    auto controller = std::make_shared<CountingController>();
    const auto window = windowHolding(controller->view());
    // viewWillAppear is handed the controller itself, so the lifecycle can reach it when a
    // notification arrives.
    controller->lifecycle.viewWillAppear(controller);
    controller->lifecycle.viewDidAppear();
    // Registering twice would make one key change count twice; resumes stays at 1.
    controller->lifecycle.viewDidAppear(); // shown again without having disappeared
    makeKey(window);
    EXPECT_EQ(controller->renderer->resumes, 1);

    // After disappearing, key changes reach nothing: resumes stays at 1 and pauses at 0.
    controller->lifecycle.viewDidDisappear();
    makeKey(nullptr);
    makeKey(window);
    EXPECT_EQ(controller->renderer->resumes, 1) << "not after the view has disappeared";
    EXPECT_EQ(controller->renderer->pauses, 0);

    // Appearing again registers anew, so the next loss of key pauses once.
    controller->lifecycle.viewWillAppear(controller);
    controller->lifecycle.viewDidAppear();
    makeKey(nullptr);
    EXPECT_EQ(controller->renderer->pauses, 1);

    // Only a weak reference stays, to show the controller is gone before the next key change.
    const std::weak_ptr<CountingController> gone = controller;
    controller.reset();
    EXPECT_TRUE(gone.expired());
    makeKey(window); // reaches no one
    makeKey(nullptr);
}

TEST(MetalShaderViewController, dropsItsViewAndRendererWhenTheViewDisappearsAndMakesNewOnesLater)
{
    Dispatch::VirtualClock clock;
    const auto controller = welcomeController();
    const auto window = windowHolding(controller->view());
    controller->viewWillAppear();
    controller->viewDidAppear();
    const auto firstView = controller->metalKitView();
    const auto firstRenderer = controller->renderer();
    // Five seconds of drawing pass with the first renderer.
    Foundation::RunLoop::main().runFor(5);

    // Disappearing pauses the old view, takes it out of its superview and releases both the view
    // and the renderer.
    controller->viewDidDisappear();
    EXPECT_EQ(controller->metalKitView(), nullptr);
    EXPECT_EQ(controller->renderer(), nullptr);
    EXPECT_TRUE(firstView->isPaused());
    EXPECT_EQ(firstView->superview(), nullptr);

    controller->viewWillAppear();
    controller->viewDidAppear();
    ASSERT_NE(controller->renderer(), nullptr);
    EXPECT_NE(controller->metalKitView(), firstView);
    // The new renderer's seed differs from the first one's.
    EXPECT_NE(controller->renderer()->seed(), firstRenderer->seed());
}

// Minimised, closed or on another desktop, the window shows nothing: the view draws nothing, and
// its clock stands still, until the window is back on the screen and key.
TEST(MetalShaderViewController, pausesWhileItsWindowIsOffTheScreenEvenWhenKey)
{
    Dispatch::VirtualClock clock;
    const auto controller = welcomeController();
    const auto window = windowHolding(controller->view());
    controller->viewWillAppear();
    controller->viewDidAppear();
    // Ordered front and key, so drawing runs.
    window->makeKeyAndOrderFront();
    const auto mtkView = controller->metalKitView();
    Foundation::RunLoop::main().runFor(1);
    ASSERT_FALSE(mtkView->isPaused());

    // Off the screen while still key: the view pauses anyway.
    window->setHiddenOnScreen(true);
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_TRUE(mtkView->isPaused());
    const int frames = mtkView->presentedFrameCount();
    Foundation::RunLoop::main().runFor(10);
    EXPECT_EQ(mtkView->presentedFrameCount(), frames);
    // The pause keeps the moment hiding began, so the later pausedTime is 10 and not reset.
    makeKey(nullptr); // the keyboard goes too: the pause keeps the moment it began
    window->setHiddenOnScreen(false);
    // Two conditions must both hold before drawing resumes, being on the screen and being key.
    EXPECT_TRUE(mtkView->isPaused()) << "back on the screen, but not key";
    makeKey(window);
    EXPECT_FALSE(mtkView->isPaused());
    EXPECT_DOUBLE_EQ(controller->renderer()->pausedTime(), 10);

    // Closing pauses the view; ordering the window front and key again resumes it.
    window->close();
    EXPECT_TRUE(mtkView->isPaused());
    window->makeKeyAndOrderFront();
    EXPECT_FALSE(mtkView->isPaused()) << "shown again by a later launch";
    makeKey(nullptr);
}

TEST(AboutShaderViewController, drawsTheAboutSurfaceWhileItsWindowIsKeyAndLetsGoWhenItsViewDisappears)
{
    Dispatch::VirtualClock clock;
    // The About controller builds its renderer itself and needs only a view.
    const auto controller = std::make_shared<AboutShaderViewController>(std::make_shared<AppKit::NSView>(CGRect{{0, 0}, {120, 90}}));
    const auto window = windowHolding(controller->view(), 2);
    const auto other = windowHolding(std::make_shared<AppKit::NSView>());
    controller->viewWillAppear();
    controller->viewDidAppear();
    makeKey(window);
    const auto mtkView = controller->metalKitView();
    ASSERT_NE(mtkView, nullptr);
    const auto renderer = controller->renderer();
    ASSERT_NE(renderer, nullptr) << "the view draws with an About renderer";
    EXPECT_EQ(mtkView->delegate(), std::static_pointer_cast<MetalKit::MTKViewDelegate>(renderer));
    EXPECT_EQ(mtkView->layer().delegate(), std::dynamic_pointer_cast<QuartzCore::CALayerDelegate>(controller));
    EXPECT_EQ(mtkView->layer().contentsScale(), 2);
    EXPECT_EQ(renderer->logoTexture()->width(), 256) << "the logo at the window's scale";
    EXPECT_FALSE(mtkView->isPaused());

    // Another window becoming key pauses the About view, just as it pauses the welcome one.
    makeKey(other);
    EXPECT_TRUE(mtkView->isPaused());
    EXPECT_TRUE(renderer->pauseTime());
    Foundation::RunLoop::main().runFor(10);
    makeKey(window);
    EXPECT_FALSE(mtkView->isPaused());
    EXPECT_DOUBLE_EQ(renderer->pausedTime(), 10);

    // Disappearing lets go of the About view and renderer, as the welcome controller does.
    controller->viewDidDisappear();
    EXPECT_EQ(controller->metalKitView(), nullptr);
    EXPECT_EQ(controller->renderer(), nullptr);
    EXPECT_TRUE(mtkView->isPaused());
    EXPECT_EQ(mtkView->superview(), nullptr);
    makeKey(nullptr);
}

TEST(ContentViewShader, makesTheWelcomeControllerAndAsksForAFrameAtEachUpdate)
{
    Dispatch::VirtualClock clock;
    SwiftUI::NSViewControllerRepresentableContext context;
    const ContentViewShader shader;
    const auto controller = shader.makeNSViewController(context);
    EXPECT_EQ(controller->view()->frame(), (CGRect{{0, 0}, {300, 300}}));
    EXPECT_EQ(controller->rendererName(), "Main");
    EXPECT_EQ(controller->vertxShaderName(), "audioWaveformVertexShader");
    EXPECT_EQ(controller->fragmentShaderName(), "audioWaveformFragmentShader");
    // Before viewWillAppear there is no Metal view, so the update has nothing to ask.
    shader.updateNSViewController(*controller, context); // no Metal view yet: nothing to ask

    const auto window = windowHolding(controller->view());
    // viewWillAppear alone makes the Metal view, without viewDidAppear.
    controller->viewWillAppear();
    const int before = controller->metalKitView()->presentedFrameCount();
    shader.updateNSViewController(*controller, context);
    // A zero-length run lets the requested frame draw, so one more frame is presented.
    Foundation::RunLoop::main().runFor(0);
    EXPECT_EQ(controller->metalKitView()->presentedFrameCount(), before + 1);
}

TEST(AboutSampleView, setsItselfUpAgainInEachSuperviewAndLetsGoWhenTakenOut)
{
    Dispatch::VirtualClock clock;
    const auto device = std::make_shared<Metal::RecordingDevice>();
    // A recording device keeps the command buffers and queues it is asked for, so the drawing can
    // be read back.
    Metal::setSystemDefaultDeviceForTesting([device] { return device; });
    const auto view = std::make_shared<AboutSampleView>(CGRect{{0, 0}, {60, 40}}, nullptr);
    // Paused, the view draws only when draw is called.
    view->setPaused(true);
    const auto first = std::make_shared<AppKit::NSView>(CGRect{{0, 0}, {60, 40}});
    const auto second = std::make_shared<AppKit::NSView>(CGRect{{0, 0}, {60, 40}});

    // Joining a superview builds the first renderer.
    first->addSubview(view);
    const auto firstRenderer = view->renderer();
    ASSERT_NE(firstRenderer, nullptr);
    EXPECT_EQ(view->device(), device);
    EXPECT_EQ(view->colorspace(), CoreGraphics::CGColorSpace::extendedLinearDisplayP3);
    EXPECT_EQ(view->delegate(), std::static_pointer_cast<MetalKit::MTKViewDelegate>(firstRenderer));

    // Thirty seconds pass under the first renderer.
    Foundation::RunLoop::main().runFor(30);
    // Moving to another superview builds a new renderer whose time starts at zero.
    second->addSubview(view);
    ASSERT_NE(view->renderer(), nullptr);
    EXPECT_NE(view->renderer(), firstRenderer) << "a new renderer in the new superview";
    EXPECT_FALSE(view->renderer()->pauseTime());
    view->draw();
    const auto drawn = lastCommandBuffer(*view);
    ASSERT_NE(drawn, nullptr);
    // The time is read as a float at fragment index 1 of the last command buffer.
    EXPECT_EQ(fragmentBytes<float>(*drawn, 1), 0.0f) << "its clock starts again, 30 s after the first one began";

    // The queue count is taken just before removal, so any renderer built while the view is taken
    // out would raise it.
    const std::size_t queues = device->queues.size();
    view->removeFromSuperview();
    EXPECT_EQ(view->renderer(), nullptr);
    EXPECT_EQ(view->delegate(), nullptr);
    EXPECT_EQ(device->queues.size(), queues) << "no renderer is built on the way out";
    Metal::setSystemDefaultDeviceForTesting({});
}

// The controllers' entry points belong to the main thread; reached from another, the program
// stops citing the controller's own file.
TEST(ShaderViewControllersDeathTest, anEntryPointReachedOffTheMainThreadStopsNamingItsFile)
{
    // The threadsafe style re-executes the test binary for each death test instead of forking the
    // current process, which suits tests that start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto welcome = welcomeController();
    const auto about = std::make_shared<AboutShaderViewController>(std::make_shared<AppKit::NSView>(CGRect{{0, 0}, {100, 100}}));
    const auto window = windowHolding(welcome->view());
    QuartzCore::CALayer layer;
    // Each row holds an entry point to call and the text its death message must contain.
    const struct {
        std::function<void()> call;
        const char* file;
    } rows[] = {
        {[&] { welcome->layer(layer, 2, *window); }, "TesselShaders/MetalShaderViewController, line"},
        {[&] { about->layer(layer, 2, *window); }, "TesselShaders/AboutShaderViewController, line"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        // A new thread makes the call, so it runs off the main thread.
        EXPECT_DEATH(std::thread(row.call).join(), row.file);
    }
}
