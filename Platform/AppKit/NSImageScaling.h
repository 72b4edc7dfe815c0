#pragma once

#include "CoreGraphics/CGRect.h"

namespace AppKit {

// How an image fits the rectangle it is given.
enum class NSImageScaling : long {
    proportionallyDown = 0,
    axesIndependently = 1,
    none = 2,
    proportionallyUpOrDown = 3,
};

// Where an image of the natural size is drawn in the frame: centred, at its own size or scaled as
// the scaling says (keeping its proportions unless it fills the frame on both axes).
CoreGraphics::CGRect scaledImageRect(NSImageScaling scaling, CoreGraphics::CGSize natural, CoreGraphics::CGRect frame);

} // namespace AppKit
