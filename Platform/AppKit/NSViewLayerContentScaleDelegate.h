#pragma once

#include "QuartzCore/CALayer.h"

namespace AppKit {

class NSWindow;

// A layer delegate that decides whether its layer follows the backing scale of the window it
// shows in, as the window moves between screens of different densities.
class NSViewLayerContentScaleDelegate : public virtual QuartzCore::CALayerDelegate {
public:
    // True: the layer takes the window's new scale as its contentsScale.
    virtual bool layer(QuartzCore::CALayer& layer, CoreGraphics::CGFloat shouldInheritContentsScale, NSWindow& fromWindow) = 0;
};

} // namespace AppKit
