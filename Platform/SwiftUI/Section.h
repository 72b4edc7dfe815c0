#pragma once

#include "SwiftUI/View.h"

#include <vector>

namespace SwiftUI {

// Rows of a Form that belong together, without a header or footer. Anywhere else it stands for its
// views, which the container takes one by one, as a Group's.
class Section : public View {
public:
    explicit Section(std::vector<View> content);
};

} // namespace SwiftUI
