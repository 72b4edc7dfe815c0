#pragma once

#include "SwiftUI/GeometryEffect.h"

namespace Lintel {

using CoreGraphics::CGFloat;

// Shakes a view sideways, to reject an entry say: as `animatableData` runs from 0 to 1, the view
// swings `shakes` half-periods of a sine wave of `amount` points, from and (for whole `shakes`)
// back to its place.
struct ShakeEffect : SwiftUI::GeometryEffect {
    CGFloat amount = 0;
    CGFloat shakes = 0;
    CGFloat animatableData = 0;

    ShakeEffect(CGFloat amount, CGFloat shakes, CGFloat animatableData)
        : amount(amount), shakes(shakes), animatableData(animatableData)
    {}

    // A sideways translation; the size is not used.
    SwiftUI::ProjectionTransform effectValue(CoreGraphics::CGSize size) const override;
};

} // namespace Lintel
