#include "TesselShaders/MetalShaderViewController.h"

namespace TesselShaders {

MetalShaderViewController::MetalShaderViewController(std::shared_ptr<AppKit::NSView> view, std::string rendererName,
                                                     std::string vertxShaderName, std::string fragmentShaderName)
    : name(std::move(rendererName)), vertexName(std::move(vertxShaderName)), fragmentName(std::move(fragmentShaderName)),
      lifecycle(*this, "TesselShaders/MetalShaderViewController", [this](MetalKit::MTKView& mtkView) {
          return std::make_shared<MetalShaderRenderer>(mtkView, name, vertexName, fragmentName);
      })
{
    setView(std::move(view));
}

void MetalShaderViewController::viewWillAppear()
{
    NSViewController::viewWillAppear();
    lifecycle.viewWillAppear(std::dynamic_pointer_cast<AppKit::NSViewLayerContentScaleDelegate>(shared_from_this()));
}

void MetalShaderViewController::viewDidAppear()
{
    NSViewController::viewDidAppear();
    lifecycle.viewDidAppear();
}

void MetalShaderViewController::viewDidDisappear()
{
    NSViewController::viewDidDisappear();
    lifecycle.viewDidDisappear();
}

bool MetalShaderViewController::layer(QuartzCore::CALayer&, CoreGraphics::CGFloat, AppKit::NSWindow&) { return true; }

std::shared_ptr<MetalShaderRenderer> MetalShaderViewController::renderer() const
{
    return std::dynamic_pointer_cast<MetalShaderRenderer>(lifecycle.renderer());
}

} // namespace TesselShaders
