#pragma once

#include "CoreGraphics/CGPath.h"

#include <optional>

namespace QuartzCore {

// An animation of one property along a path of values, over `duration` seconds. Whoever plays it
// decides which property it drives.
class CAKeyframeAnimation {
public:
    const std::optional<CoreGraphics::CGPath>& path() const { return keyPath; }
    void setPath(CoreGraphics::CGPath path) { keyPath = std::move(path); }
    double duration() const { return seconds; }
    void setDuration(double duration) { seconds = duration; }

private:
    std::optional<CoreGraphics::CGPath> keyPath;
    double seconds = 0.25;
};

} // namespace QuartzCore
