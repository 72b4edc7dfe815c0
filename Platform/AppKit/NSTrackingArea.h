#pragma once

#include "CoreGraphics/CGRect.h"

#include <memory>

namespace AppKit {

class NSResponder;

// The bits of a tracking area's options.
namespace NSTrackingAreaOptions {
// mouseEntered and mouseExited as the pointer crosses the area's edge.
inline constexpr unsigned mouseEnteredAndExited = 1u << 0;
// mouseMoved while the pointer is inside.
inline constexpr unsigned mouseMoved = 1u << 1;
// Reports whether or not the window is key (the layer reports in every window alike).
inline constexpr unsigned activeAlways = 1u << 7;
// The area follows its view's visible rectangle (its bounds) rather than the rectangle given.
inline constexpr unsigned inVisibleRect = 1u << 9;
} // namespace NSTrackingAreaOptions

// A region of a view that reports the pointer's entering, leaving and moving to its owner. The
// view holds the area; the area holds its owner weakly. Main thread.
class NSTrackingArea {
public:
    // `rect` in the view's own space.
    NSTrackingArea(CoreGraphics::CGRect rect, unsigned options, const std::shared_ptr<NSResponder>& owner)
        : area(rect), trackingOptions(options), areaOwner(owner)
    {}

    CoreGraphics::CGRect rect() const { return area; }
    unsigned options() const { return trackingOptions; }
    std::shared_ptr<NSResponder> owner() const { return areaOwner.lock(); }

private:
    CoreGraphics::CGRect area;
    unsigned trackingOptions;
    std::weak_ptr<NSResponder> areaOwner;
};

} // namespace AppKit
