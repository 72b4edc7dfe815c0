#pragma once

#include "CoreGraphics/CGRect.h"

#include <memory>

namespace AppKit {

// A display. Its frames are in screen space: origin at the bottom left of the main screen, y up,
// in points. Main thread.
class NSScreen {
public:
    // The display the application shows its windows on; null without a display.
    static std::shared_ptr<NSScreen> main();

    NSScreen(CoreGraphics::CGRect frame, CoreGraphics::CGRect visibleFrame, CoreGraphics::CGFloat backingScaleFactor = 1)
        : wholeFrame(frame), visible(visibleFrame), scale(backingScaleFactor)
    {}

    CoreGraphics::CGRect frame() const { return wholeFrame; }
    // The frame less the menu bar and the dock: where windows go.
    CoreGraphics::CGRect visibleFrame() const { return visible; }
    // Device pixels per point.
    CoreGraphics::CGFloat backingScaleFactor() const { return scale; }

private:
    CoreGraphics::CGRect wholeFrame;
    CoreGraphics::CGRect visible;
    CoreGraphics::CGFloat scale;
};

} // namespace AppKit
