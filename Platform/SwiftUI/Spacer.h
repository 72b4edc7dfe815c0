#pragma once

#include "SwiftUI/View.h"

#include <optional>

namespace SwiftUI {

// Flexible space. In a stack it takes the length the stack offers it along the stack's axis, at
// least `minLength` (0 when absent), and nothing across; elsewhere it takes what it is offered.
class Spacer : public View {
public:
    explicit Spacer(std::optional<CGFloat> minLength = std::nullopt);
};

} // namespace SwiftUI
