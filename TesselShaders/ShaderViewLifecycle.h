#pragma once

#include "TesselShaders/PausableRenderer.h"

#include "AppKit/NSViewController.h"
#include "AppKit/NSViewLayerContentScaleDelegate.h"
#include "Foundation/AnyObject.h"
#include "Foundation/NotificationCenter.h"
#include "MetalKit/MTKView.h"

#include <functional>
#include <memory>
#include <string_view>

namespace TesselShaders {

// The part the module's view controllers share: they make a Metal view over their own view when
// it will appear, with a renderer (none when it cannot be made), run and pause it with their
// window's key status, pause it too while the window is not on screen (minimised, closed, on
// another desktop), and drop both once the view has disappeared. The window's notifications are
// watched from the appearance until the disappearance, once however often the view appears, and
// never after the controller is gone. Main thread.
class ShaderViewLifecycle {
public:
    using RendererFactory = std::function<std::shared_ptr<PausableRenderer>(MetalKit::MTKView& view)>;

    // `sourceFile` names the controller in main-thread violations ("TesselShaders/…").
    ShaderViewLifecycle(AppKit::NSViewController& controller, std::string_view sourceFile, RendererFactory makeRenderer);

    // `scaleDelegate` becomes the delegate of the Metal view's layer.
    void viewWillAppear(const std::shared_ptr<AppKit::NSViewLayerContentScaleDelegate>& scaleDelegate);
    void viewDidAppear();
    void viewDidDisappear();

    const std::shared_ptr<MetalKit::MTKView>& metalKitView() const { return mtkView; }
    const std::shared_ptr<PausableRenderer>& renderer() const { return frameRenderer; }

    // The handlers, for a notification about the controller's window only.
    void handleDidBecomeKey(const Foundation::Notification& notification);
    void handleDidResignKey(const Foundation::Notification& notification);
    // Pauses as the window leaves the screen, and runs again as it comes back while key.
    void handleDidChangeOcclusionState(const Foundation::Notification& notification);

private:
    bool isAboutOwnWindow(const Foundation::Notification& notification) const;
    void resume();
    void pause();

    AppKit::NSViewController& owner;
    std::string_view file;
    RendererFactory factory;
    std::shared_ptr<MetalKit::MTKView> mtkView;
    std::shared_ptr<PausableRenderer> frameRenderer;
    // Released, the registrations end.
    std::shared_ptr<Foundation::AnyObject> becomeKeyObservation;
    std::shared_ptr<Foundation::AnyObject> resignKeyObservation;
    std::shared_ptr<Foundation::AnyObject> occlusionObservation;
};

} // namespace TesselShaders
