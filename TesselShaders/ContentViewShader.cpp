/*
 * Bridges the waveform renderer into SwiftUI. The make call builds the controller; its Metal view
 * exists only after the view will appear. The update call asks that view to redraw.
 */
#include "TesselShaders/ContentViewShader.h"

namespace TesselShaders {

std::shared_ptr<MetalShaderViewController> ContentViewShader::makeNSViewController(SwiftUI::NSViewControllerRepresentableContext&) const
{
    auto view = std::make_shared<AppKit::NSView>(CoreGraphics::CGRect{{0, 0}, {300, 300}});
    return std::make_shared<MetalShaderViewController>(std::move(view), "Main", "audioWaveformVertexShader",
                                                       "audioWaveformFragmentShader");
}

void ContentViewShader::updateNSViewController(MetalShaderViewController& controller,
                                               SwiftUI::NSViewControllerRepresentableContext&) const
{
    // Before viewWillAppear there is no Metal view, and the update is dropped.
    if (const auto& mtkView = controller.metalKitView())
        mtkView->setNeedsDisplay(true);
}

} // namespace TesselShaders
