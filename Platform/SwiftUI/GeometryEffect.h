#pragma once

#include "SwiftUI/ProjectionTransform.h"

#include "CoreGraphics/CGGeometry.h"

#include <concepts>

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

// A geometry effect a view can take (View::modifier): a copyable value whose animatable value is
// its `animatableData` member.
template <class Effect>
concept AnimatableGeometryEffect = std::derived_from<Effect, GeometryEffect> && std::copy_constructible<Effect> &&
                                   requires(Effect effect, CoreGraphics::CGFloat value) {
                                       { effect.animatableData } -> std::convertible_to<CoreGraphics::CGFloat>;
                                       effect.animatableData = value;
                                   };

} // namespace SwiftUI
