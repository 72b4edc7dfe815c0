#pragma once

#include "SwiftUI/View.h"

namespace SwiftUI {

// How a rounded corner bends. Both are drawn as circular arcs.
enum class RoundedCornerStyle { circular, continuous };

// A rectangle with rounded corners that fills the space it is offered (10 points for a dimension
// left open), in the foreground colour unless filled with another.
class RoundedRectangle : public View {
public:
    explicit RoundedRectangle(CGFloat cornerRadius, RoundedCornerStyle style = RoundedCornerStyle::circular);

    View fill(Color color) const;

private:
    CGFloat radius;
};

} // namespace SwiftUI
