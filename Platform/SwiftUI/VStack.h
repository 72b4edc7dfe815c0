#pragma once

#include "SwiftUI/View.h"

#include <optional>
#include <vector>

namespace SwiftUI {

// Views one above the other, top to bottom, laid out as HStack lays them out across.
class VStack : public View {
public:
    explicit VStack(std::vector<View> content)
        : VStack(HorizontalAlignment::center, std::nullopt, std::move(content))
    {}
    VStack(HorizontalAlignment alignment, std::optional<CGFloat> spacing, std::vector<View> content);
};

} // namespace SwiftUI
