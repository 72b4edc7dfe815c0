#pragma once

#include "SwiftUI/ProjectionTransform.h"

#include "CoreGraphics/CGGeometry.h"

namespace SwiftUI {

// A modifier that moves, scales or skews a view's drawing without changing its layout, by a
// transform worked out from an animatable value. Conformers keep that value in `animatableData`,
// which an animation interpolates.
class GeometryEffect {
public:
    virtual ~GeometryEffect() = default;

    // The transform for the view of the given size at the current animatable value.
    virtual ProjectionTransform effectValue(CoreGraphics::CGSize size) const = 0;
};

} // namespace SwiftUI
