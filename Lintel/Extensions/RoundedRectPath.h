#pragma once

#include "Lintel/Extensions/CornerRadii.h"

#include "AppKit/NSBezierPath.h"
#include "CoreGraphics/CGPath.h"

#include <concepts>
#include <memory>

namespace Lintel {

// The outline of the rectangle with each corner rounded by its own radius, clockwise on screen in
// a flipped view from the top-left corner's end. Radii are not limited to half a side.
CoreGraphics::CGPath roundedRectOutline(const CoreGraphics::CGRect& rect, const CornerRadii& radii);

// A path of the class asked for (NSBezierPath or a subclass) with that outline.
template <std::derived_from<AppKit::NSBezierPath> Path = AppKit::NSBezierPath>
std::shared_ptr<Path> bezierPath(const CoreGraphics::CGRect& roundedRect, const CornerRadii& cornerRadii)
{
    return std::make_shared<Path>(roundedRectOutline(roundedRect, cornerRadii));
}

} // namespace Lintel
