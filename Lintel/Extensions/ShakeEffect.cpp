/*
 * Computes the shake's sideways offset from the animation progress as a sine of the progress.
 */
#include "Lintel/Extensions/ShakeEffect.h"

#include <cmath>
#include <numbers>

namespace Lintel {

SwiftUI::ProjectionTransform ShakeEffect::effectValue(CoreGraphics::CGSize) const
{
    // With amount 10 and shakes 3, progress 1/6 gives sin(π/2) = 1, an offset of 10 points;
    // progress 1 gives sin(3π) = 0, back in place.
    const CGFloat offset = amount * std::sin(animatableData * std::numbers::pi * shakes);
    return SwiftUI::ProjectionTransform(CoreGraphics::CGAffineTransform::translation(offset, 0));
}

} // namespace Lintel
