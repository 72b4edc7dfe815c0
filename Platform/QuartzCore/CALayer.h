#pragma once

#include "CoreGraphics/CGGeometry.h"

#include <memory>

namespace QuartzCore {

// Whatever a layer asks about its content; the layer holds it weakly.
class CALayerDelegate {
public:
    virtual ~CALayerDelegate() = default;
};

// The backing store behind a view: how many device pixels it has per point, how opaque it is
// drawn, and who it asks. Held by its view; main thread.
class CALayer {
public:
    // Device pixels per point: 1 until set.
    CoreGraphics::CGFloat contentsScale() const { return scale; }
    void setContentsScale(CoreGraphics::CGFloat contentsScale) { scale = contentsScale; }

    // 0 (transparent) to 1, multiplying everything drawn in the layer; 1 until set. The view
    // shows a change at its next display.
    CoreGraphics::CGFloat opacity() const { return layerOpacity; }
    void setOpacity(CoreGraphics::CGFloat opacity) { layerOpacity = opacity; }

    std::shared_ptr<CALayerDelegate> delegate() const { return layerDelegate.lock(); }
    void setDelegate(const std::shared_ptr<CALayerDelegate>& delegate) { layerDelegate = delegate; }

private:
    CoreGraphics::CGFloat scale = 1;
    CoreGraphics::CGFloat layerOpacity = 1;
    std::weak_ptr<CALayerDelegate> layerDelegate;
};

} // namespace QuartzCore
