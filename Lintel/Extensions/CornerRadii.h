#pragma once

#include "CoreGraphics/CGGeometry.h"

namespace Lintel {

// One radius per corner of a rounded rectangle, in points, with "top" at minY. A radius of 0 or
// less makes a square corner.
struct CornerRadii {
    CoreGraphics::CGFloat topLeft = 0;
    CoreGraphics::CGFloat topRight = 0;
    CoreGraphics::CGFloat bottomRight = 0;
    CoreGraphics::CGFloat bottomLeft = 0;
};

} // namespace Lintel
