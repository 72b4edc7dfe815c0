#pragma once

#include "SwiftUI/View.h"

#include <vector>

namespace SwiftUI {

// Views on top of each other, the first at the back, each offered the whole space and aligned in
// it; the stack takes the size of the largest.
class ZStack : public View {
public:
    explicit ZStack(std::vector<View> content)
        : ZStack(Alignment::center(), std::move(content))
    {}
    ZStack(Alignment alignment, std::vector<View> content);
};

} // namespace SwiftUI
