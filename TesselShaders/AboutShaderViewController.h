#pragma once

#include "TesselShaders/AboutRenderer.h"
#include "TesselShaders/ShaderViewLifecycle.h"

#include "AppKit/NSViewController.h"
#include "AppKit/NSViewLayerContentScaleDelegate.h"

#include <memory>

namespace TesselShaders {

// The About surface's controller: as MetalShaderViewController, with an AboutRenderer. Held by
// std::shared_ptr; main thread.
class AboutShaderViewController : public AppKit::NSViewController, public AppKit::NSViewLayerContentScaleDelegate {
public:
    explicit AboutShaderViewController(std::shared_ptr<AppKit::NSView> view);

    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;
    bool layer(QuartzCore::CALayer& layer, CoreGraphics::CGFloat shouldInheritContentsScale, AppKit::NSWindow& fromWindow) override;

    const std::shared_ptr<MetalKit::MTKView>& metalKitView() const { return lifecycle.metalKitView(); }
    std::shared_ptr<AboutRenderer> renderer() const;

    void handleDidBecomeKey(const Foundation::Notification& notification) { lifecycle.handleDidBecomeKey(notification); }
    void handleDidResignKey(const Foundation::Notification& notification) { lifecycle.handleDidResignKey(notification); }

private:
    ShaderViewLifecycle lifecycle;
};

// An MTKView that draws the About surface: each time it is put into a superview it sets itself up
// (the default device, rgba16Float, extended linear Display P3) with a new renderer, whose clock
// starts again. Taken out of its superview, it lets go of its renderer. It never pauses itself.
// Held by std::shared_ptr; main thread.
class AboutSampleView : public MetalKit::MTKView {
public:
    AboutSampleView(CoreGraphics::CGRect frame, std::shared_ptr<Metal::MTLDevice> device);

    void viewDidMoveToSuperview() override;

    const std::shared_ptr<AboutRenderer>& renderer() const { return aboutRenderer; }

private:
    std::shared_ptr<AboutRenderer> aboutRenderer;
};

} // namespace TesselShaders
