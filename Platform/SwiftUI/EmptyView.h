#pragma once

#include "SwiftUI/View.h"

namespace SwiftUI {

// Nothing: takes no space, draws nothing, and a stack leaves it out, spacing and all.
class EmptyView : public View {
public:
    EmptyView() = default;
};

} // namespace SwiftUI
