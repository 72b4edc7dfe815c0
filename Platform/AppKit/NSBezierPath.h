#pragma once

#include "CoreGraphics/CGPath.h"

namespace AppKit {

// An outline to fill or stroke in the current graphics context. Held by std::shared_ptr;
// subclasses add drawing attributes of their own.
class NSBezierPath {
public:
    NSBezierPath() = default;
    // A path with the outline of the Core Graphics path.
    explicit NSBezierPath(CoreGraphics::CGPath path) : outline(std::move(path)) {}
    virtual ~NSBezierPath() = default;

    const CoreGraphics::CGPath& cgPath() const { return outline; }

private:
    CoreGraphics::CGPath outline;
};

} // namespace AppKit
