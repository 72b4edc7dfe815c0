#pragma once

#include "SwiftUI/View.h"

namespace Lintel {

// A line across a settings form between its sections, in a form section of its own: inset 16 at
// both sides and 8 above and below. Main thread.
class LintelSettingsDivider {
public:
    SwiftUI::View body() const;
};

} // namespace Lintel
