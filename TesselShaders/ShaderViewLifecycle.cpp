/*
 * Drives one controller's Metal view through its appearance and its window's key and occlusion
 * changes. viewWillAppear makes the view and its renderer once. viewDidAppear runs the view and
 * starts watching window notifications. viewDidDisappear stops watching and drops both, so the
 * next appearance makes them again. pause() and resume() keep the renderer's clock and the view's
 * paused state together, and every entry point expects the main thread.
 */
#include "TesselShaders/ShaderViewLifecycle.h"

#include "Festoon/FestoonCore/NSViewExtensions.h"

#include "AppKit/NSWindow.h"
#include "CoreGraphics/CGColorSpace.h"
#include "Foundation/MainActor.h"
#include "Metal/MTLDevice.h"

namespace TesselShaders {

// The controller is held by reference and must outlive this object; the factory is called once for
// each Metal view that is made.
ShaderViewLifecycle::ShaderViewLifecycle(AppKit::NSViewController& controller, std::string_view sourceFile,
                                         RendererFactory makeRenderer)
    : owner(controller), file(sourceFile), factory(std::move(makeRenderer))
{
}

void ShaderViewLifecycle::viewWillAppear(const std::shared_ptr<AppKit::NSViewLayerContentScaleDelegate>& scaleDelegate)
{
    Foundation::MainActor::assertIsolated(file);
    // A second appearance without a disappearance in between keeps the existing view and renderer.
    if (mtkView)
        return;
    const std::shared_ptr<AppKit::NSView>& view = owner.view();
    // Sized to the controller's view now, then pinned to all four sides so that it follows that
    // view.
    mtkView = std::make_shared<MetalKit::MTKView>(view->bounds(), Metal::MTLCreateSystemDefaultDevice());
    view->addSubview(mtkView);
    Festoon::anchorToAllSidesOf(*mtkView, view.get(), {0, 0, 0, 0});
    mtkView->setAutoResizeDrawable(true);
    mtkView->setEnableSetNeedsDisplay(true);
    // rgba16Float with extended linear sRGB lets colours beyond [0, 1] reach the screen; the
    // pipeline's attachment uses the same format.
    mtkView->setColorPixelFormat(Metal::MTLPixelFormat::rgba16Float);
    mtkView->setColorspace(CoreGraphics::CGColorSpace::extendedLinearSRGB);
    mtkView->setPreferredFramesPerSecond(60);
    try {
        frameRenderer = factory(*mtkView);
    } catch (const std::exception&) {
        // No renderer: the view stays blank, and nothing is reported.
    }
    // Set even when it is null, so a view without a renderer has no delegate to draw.
    mtkView->setDelegate(frameRenderer);
    const auto window = view->window();
    // A view not yet in a window starts at scale 1; the scale delegate then follows later screen
    // changes.
    mtkView->layer().setContentsScale(window ? window->backingScaleFactor() : 1.0);
    mtkView->layer().setDelegate(scaleDelegate);
}

void ShaderViewLifecycle::viewDidAppear()
{
    Foundation::MainActor::assertIsolated(file);
    // Without a view, only the observers are installed.
    if (mtkView)
        mtkView->setPaused(false);
    auto& center = Foundation::NotificationCenter::defaultCenter();
    // Replacing the tokens ends the registrations of an earlier appearance.
    becomeKeyObservation = center.addObserver(AppKit::NSWindowDidBecomeKeyNotification, nullptr,
                                              [this](const Foundation::Notification& notification) { handleDidBecomeKey(notification); });
    resignKeyObservation = center.addObserver(AppKit::NSWindowDidResignKeyNotification, nullptr,
                                              [this](const Foundation::Notification& notification) { handleDidResignKey(notification); });
    // This observer covers windows that are hidden or uncovered without any change of key status.
    occlusionObservation = center.addObserver(AppKit::NSWindowDidChangeOcclusionStateNotification, nullptr,
                                              [this](const Foundation::Notification& notification) {
                                                  handleDidChangeOcclusionState(notification);
                                              });
}

void ShaderViewLifecycle::viewDidDisappear()
{
    Foundation::MainActor::assertIsolated(file);
    // Dropping the tokens removes the observers first, so no notification reaches a view that is
    // going away.
    becomeKeyObservation.reset();
    resignKeyObservation.reset();
    occlusionObservation.reset();
    if (mtkView) {
        // Paused before it is removed so that it stops drawing; the renderer is released together
        // with the view.
        mtkView->setPaused(true);
        mtkView->removeFromSuperview();
    }
    mtkView = nullptr;
    frameRenderer = nullptr;
}

bool ShaderViewLifecycle::isAboutOwnWindow(const Foundation::Notification& notification) const
{
    // The observers listen to every window (object nullptr), so each handler filters here: only a
    // notification whose object is this controller's window counts.
    const auto window = std::dynamic_pointer_cast<AppKit::NSWindow>(notification.object);
    // isViewLoaded is checked first, so that asking for the window does not load the view.
    const auto ownWindow = owner.isViewLoaded() ? owner.view()->window() : nullptr;
    return window && ownWindow && window == ownWindow;
}

void ShaderViewLifecycle::handleDidBecomeKey(const Foundation::Notification& notification)
{
    Foundation::MainActor::assertIsolated(file);
    if (!isAboutOwnWindow(notification))
        return;
    resume();
}

void ShaderViewLifecycle::handleDidResignKey(const Foundation::Notification& notification)
{
    Foundation::MainActor::assertIsolated(file);
    if (!isAboutOwnWindow(notification))
        return;
    // Paused as the window left the screen, the view keeps the moment it paused.
    const bool offScreen = owner.view()->window()->occlusionState() != AppKit::NSWindowOcclusionStateVisible;
    // Example: the window is minimised, and the occlusion handler pauses at that moment; then the
    // window resigns key. Returning here keeps that earlier pause time instead of moving it later.
    if (offScreen && mtkView && mtkView->isPaused())
        return;
    pause();
}

void ShaderViewLifecycle::handleDidChangeOcclusionState(const Foundation::Notification& notification)
{
    Foundation::MainActor::assertIsolated(file);
    if (!isAboutOwnWindow(notification))
        return;
    const auto window = owner.view()->window();
    // Visible again, the view resumes only if the window is also key; a visible window that is not
    // key stays paused.
    if (window->occlusionState() == AppKit::NSWindowOcclusionStateVisible) {
        if (window->isKeyWindow())
            resume();
    } else if (mtkView && !mtkView->isPaused()) {
        // Paused once: a pause already under way keeps the moment it began.
        pause();
    }
}

void ShaderViewLifecycle::resume()
{
    // The clock resumes before the view unpauses, so the first new frame already leaves the pause
    // out. Without a pause, resumeAfterPause changes nothing.
    if (frameRenderer)
        frameRenderer->resumeAfterPause();
    if (mtkView)
        mtkView->setPaused(false);
}

void ShaderViewLifecycle::pause()
{
    // Paused before its first frame (an alert that opens as the window shows), the view would
    // stay blank behind it: it draws that frame first.
    if (mtkView && mtkView->presentedFrameCount() == 0)
        mtkView->draw();
    // This overwrites any earlier pause time, which is why the handlers avoid pausing twice.
    if (frameRenderer)
        frameRenderer->setPauseTime(Dispatch::DispatchTime::now());
    if (mtkView)
        mtkView->setPaused(true);
}

} // namespace TesselShaders
