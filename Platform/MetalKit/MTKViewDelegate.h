#pragma once

#include "CoreGraphics/CGGeometry.h"

namespace MetalKit {

class MTKView;

// Draws a view's frames. The view holds it weakly. Main thread.
class MTKViewDelegate {
public:
    virtual ~MTKViewDelegate() = default;
    // The view's drawable is about to take this size, in pixels.
    virtual void mtkView(MTKView& view, CoreGraphics::CGSize drawableSizeWillChange) = 0;
    // Draws one frame into the view's current drawable.
    virtual void draw(MTKView& in) = 0;
};

} // namespace MetalKit
