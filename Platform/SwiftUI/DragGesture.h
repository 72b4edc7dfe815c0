#pragma once

#include "SwiftUI/Geometry.h"

#include <functional>

namespace SwiftUI {

// Where drag locations are measured: the dragged view's own space (origin at its top leading
// corner, in its unscaled points), or the hosting view's.
enum class CoordinateSpace { local, global };

// A press that moves. It begins once the pointer has moved `minimumDistance` points from where the
// button went down, then reports every movement until the button comes up. A drag that is
// cancelled (its view goes away, the host loses the mouse) ends as if released where it last was.
class DragGesture {
public:
    struct Value {
        CGPoint location;
        CGPoint startLocation;
        CGSize translation;
    };
    using Action = std::function<void(const Value&)>;

    explicit DragGesture(CGFloat minimumDistance = 10, CoordinateSpace coordinateSpace = CoordinateSpace::local)
        : distance(minimumDistance)
        , space(coordinateSpace)
    {}

    DragGesture onChanged(Action action) const
    {
        DragGesture gesture = *this;
        gesture.changed = std::move(action);
        return gesture;
    }
    DragGesture onEnded(Action action) const
    {
        DragGesture gesture = *this;
        gesture.ended = std::move(action);
        return gesture;
    }

    CGFloat minimumDistance() const { return distance; }
    CoordinateSpace coordinateSpace() const { return space; }
    const Action& changedAction() const { return changed; }
    const Action& endedAction() const { return ended; }

private:
    CGFloat distance;
    CoordinateSpace space;
    Action changed;
    Action ended;
};

} // namespace SwiftUI
