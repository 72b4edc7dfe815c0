#pragma once

#include "SwiftUI/Color.h"
#include "SwiftUI/View.h"

#include <optional>

namespace SwiftUI::detail {

// A filled rectangle, with rounded corners when the radius is above 0, that fills the space it is
// offered; without a colour of its own it takes the foreground colour.
View shapeView(CGFloat cornerRadius, std::optional<Color> fill);

} // namespace SwiftUI::detail
