#pragma once

#include "CoreGraphics/CGGeometry.h"

#include <memory>

namespace QuartzCore {

// Whatever a layer asks about its content; the layer holds it weakly.
class CALayerDelegate {
public:
    virtual ~CALayerDelegate() = default;
};

// The backing store behind a view: how many device pixels it has per point, and who it asks.
// Held by its view; main thread.
class CALayer {
public:
    // Device pixels per point: 1 until set.
    CoreGraphics::CGFloat contentsScale() const { return scale; }
    void setContentsScale(CoreGraphics::CGFloat contentsScale) { scale = contentsScale; }

    std::shared_ptr<CALayerDelegate> delegate() const { return layerDelegate.lock(); }
    void setDelegate(const std::shared_ptr<CALayerDelegate>& delegate) { layerDelegate = delegate; }

private:
    CoreGraphics::CGFloat scale = 1;
    std::weak_ptr<CALayerDelegate> layerDelegate;
};

} // namespace QuartzCore
