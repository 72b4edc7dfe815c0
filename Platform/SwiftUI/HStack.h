#pragma once

#include "SwiftUI/View.h"

#include <optional>
#include <vector>

namespace SwiftUI {

// Views side by side, leading to trailing, `spacing` points apart (8 when absent). Offered a
// width, it gives the least flexible views their share first and what is left to the more
// flexible ones (spacers last); it takes the width of its views and the height of the tallest.
class HStack : public View {
public:
    explicit HStack(std::vector<View> content)
        : HStack(VerticalAlignment::center, std::nullopt, std::move(content))
    {}
    HStack(VerticalAlignment alignment, std::optional<CGFloat> spacing, std::vector<View> content);
};

} // namespace SwiftUI
