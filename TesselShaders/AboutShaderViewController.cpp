/*
 * Two ways to show the About surface. The controller hands its view's lifecycle to
 * ShaderViewLifecycle, with a factory that makes an AboutRenderer for its MTKView, and forwards
 * each appearance call after the base class has run. AboutSampleView instead builds its own
 * renderer each time it joins a superview, and drops it when it leaves.
 */
#include "TesselShaders/AboutShaderViewController.h"

#include "CoreGraphics/CGColorSpace.h"
#include "Foundation/MainActor.h"

namespace TesselShaders {

AboutShaderViewController::AboutShaderViewController(std::shared_ptr<AppKit::NSView> view)
    : lifecycle(*this, "TesselShaders/AboutShaderViewController",
                [](MetalKit::MTKView& mtkView) { return std::make_shared<AboutRenderer>(mtkView); })
{
    setView(std::move(view));
}

void AboutShaderViewController::viewWillAppear()
{
    Foundation::MainActor::assertIsolated("TesselShaders/AboutShaderViewController");
    NSViewController::viewWillAppear();
    // Passes itself as the layer's content-scale delegate; the cast works because the class
    // derives from that delegate.
    lifecycle.viewWillAppear(std::dynamic_pointer_cast<AppKit::NSViewLayerContentScaleDelegate>(shared_from_this()));
}

void AboutShaderViewController::viewDidAppear()
{
    Foundation::MainActor::assertIsolated("TesselShaders/AboutShaderViewController");
    NSViewController::viewDidAppear();
    lifecycle.viewDidAppear();
}

void AboutShaderViewController::viewDidDisappear()
{
    Foundation::MainActor::assertIsolated("TesselShaders/AboutShaderViewController");
    NSViewController::viewDidDisappear();
    lifecycle.viewDidDisappear();
}

bool AboutShaderViewController::layer(QuartzCore::CALayer&, CoreGraphics::CGFloat, AppKit::NSWindow&)
{
    Foundation::MainActor::assertIsolated("TesselShaders/AboutShaderViewController");
    // Always yes, so the layer takes on the window's scale.
    return true;
}

std::shared_ptr<AboutRenderer> AboutShaderViewController::renderer() const
{
    // The lifecycle holds a generic renderer: the cast gives null when there is none or it is not
    // an AboutRenderer.
    return std::dynamic_pointer_cast<AboutRenderer>(lifecycle.renderer());
}

AboutSampleView::AboutSampleView(CoreGraphics::CGRect frame, std::shared_ptr<Metal::MTLDevice> device)
    : MTKView(frame, std::move(device))
{
}

void AboutSampleView::viewDidMoveToSuperview()
{
    Foundation::MainActor::assertIsolated("TesselShaders/AboutSampleView");
    // Taken out of the hierarchy there is nothing to set up; the renderer goes with it.
    if (!superview()) {
        aboutRenderer = nullptr;
        setDelegate(nullptr);
        return;
    }
    // Set before the renderer is made, because its constructor reads the device and pixel format
    // from this view.
    setDevice(Metal::MTLCreateSystemDefaultDevice());
    setColorPixelFormat(Metal::MTLPixelFormat::rgba16Float);
    setColorspace(CoreGraphics::CGColorSpace::extendedLinearDisplayP3);
    try {
        aboutRenderer = std::make_shared<AboutRenderer>(*this);
    } catch (const std::exception&) {
        aboutRenderer = nullptr;
    }
    setDelegate(aboutRenderer);
}

} // namespace TesselShaders
