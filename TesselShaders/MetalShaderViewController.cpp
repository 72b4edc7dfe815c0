/*
 * The controller side of the shader views. It keeps the renderer name and the two function names,
 * and forwards appearance and key-window events to a ShaderViewLifecycle, which makes, runs,
 * pauses and drops the Metal view and its renderer. The lifecycle's factory builds a
 * MetalShaderRenderer from the stored names each time a Metal view is made.
 */
#include "TesselShaders/MetalShaderViewController.h"

#include "Foundation/MainActor.h"

namespace TesselShaders {

MetalShaderViewController::MetalShaderViewController(std::shared_ptr<AppKit::NSView> view, std::string rendererName,
                                                     std::string vertxShaderName, std::string fragmentShaderName)
    : name(std::move(rendererName)), vertexName(std::move(vertxShaderName)), fragmentName(std::move(fragmentShaderName)),
      lifecycle(*this, "TesselShaders/MetalShaderViewController", [this](MetalKit::MTKView& mtkView) {
          // The factory captures this and reads the three names only when called, so it always
          // uses the stored copies.
          return std::make_shared<MetalShaderRenderer>(mtkView, name, vertexName, fragmentName);
      })
{
    setView(std::move(view));
}

void MetalShaderViewController::viewWillAppear()
{
    Foundation::MainActor::assertIsolated("TesselShaders/MetalShaderViewController");
    NSViewController::viewWillAppear();
    // shared_from_this needs the controller to be held by a std::shared_ptr, as ContentViewShader
    // holds it; the controller passes itself as the layer's scale delegate.
    lifecycle.viewWillAppear(std::dynamic_pointer_cast<AppKit::NSViewLayerContentScaleDelegate>(shared_from_this()));
}

void MetalShaderViewController::viewDidAppear()
{
    Foundation::MainActor::assertIsolated("TesselShaders/MetalShaderViewController");
    NSViewController::viewDidAppear();
    lifecycle.viewDidAppear();
}

void MetalShaderViewController::viewDidDisappear()
{
    Foundation::MainActor::assertIsolated("TesselShaders/MetalShaderViewController");
    NSViewController::viewDidDisappear();
    lifecycle.viewDidDisappear();
}

bool MetalShaderViewController::layer(QuartzCore::CALayer&, CoreGraphics::CGFloat, AppKit::NSWindow&)
{
    Foundation::MainActor::assertIsolated("TesselShaders/MetalShaderViewController");
    // Returning true lets AppKit apply the new scale to the layer when the window changes screens.
    return true;
}

std::shared_ptr<MetalShaderRenderer> MetalShaderViewController::renderer() const
{
    // Null while there is no renderer: before the view appears, after it disappears, or when
    // making the renderer threw.
    return std::dynamic_pointer_cast<MetalShaderRenderer>(lifecycle.renderer());
}

} // namespace TesselShaders
