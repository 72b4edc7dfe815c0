#pragma once

#include "CoreGraphics/CGContext.h"
#include "CoreGraphics/CGPath.h"

#include <memory>

namespace AppKit {

// An outline to fill or stroke in the current graphics context, with the line it is stroked with.
// Held by std::shared_ptr; subclasses add drawing attributes of their own.
class NSBezierPath {
public:
    NSBezierPath() = default;
    // A path with the outline of the Core Graphics path.
    explicit NSBezierPath(CoreGraphics::CGPath path) : outline(std::move(path)) {}
    virtual ~NSBezierPath() = default;

    // The rectangle with corners rounded by the radii, in points.
    static std::shared_ptr<NSBezierPath> bezierPathWithRoundedRect(CoreGraphics::CGRect rect, CoreGraphics::CGFloat xRadius,
                                                                   CoreGraphics::CGFloat yRadius);

    const CoreGraphics::CGPath& cgPath() const { return outline; }

    // The stroke's width in points (1 when created), its ends and its corners (butt and mitred).
    CoreGraphics::CGFloat lineWidth() const { return width; }
    void setLineWidth(CoreGraphics::CGFloat lineWidth) { width = lineWidth; }
    void setLineCapStyle(CoreGraphics::CGLineCap style) { cap = style; }
    void setLineJoinStyle(CoreGraphics::CGLineJoin style) { join = style; }

    // Paint the inside, or the outline, in the current graphics context's fill or stroke colour;
    // nothing outside drawing. Main thread.
    void fill() const;
    void stroke() const;

private:
    CoreGraphics::CGPath outline;
    CoreGraphics::CGFloat width = 1;
    CoreGraphics::CGLineCap cap = CoreGraphics::CGLineCap::butt;
    CoreGraphics::CGLineJoin join = CoreGraphics::CGLineJoin::miter;
};

} // namespace AppKit
