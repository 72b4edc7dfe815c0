#pragma once

#include "TesselShaders/MetalShaderViewController.h"

#include "SwiftUI/NSViewControllerRepresentable.h"

#include <memory>

namespace TesselShaders {

// The welcome title's animated background in a SwiftUI hierarchy: a Metal shader view controller
// drawing "audioWaveformVertexShader" and "audioWaveformFragmentShader".
struct ContentViewShader {
    using NSViewControllerType = MetalShaderViewController;

    // A controller named "Main" on a view of 300 by 300 points, which SwiftUI then sizes.
    std::shared_ptr<MetalShaderViewController> makeNSViewController(SwiftUI::NSViewControllerRepresentableContext& context) const;
    // Every update asks the Metal view, once there is one, for one more frame.
    void updateNSViewController(MetalShaderViewController& controller, SwiftUI::NSViewControllerRepresentableContext& context) const;
};

} // namespace TesselShaders
