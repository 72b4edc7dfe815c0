#pragma once

#include "SwiftUI/View.h"

#include <vector>

namespace SwiftUI {

// Several views as one, which the container around takes one by one: a stack places each in turn.
// Modifiers that set the environment reach every view; layout modifiers belong on the views.
class Group : public View {
public:
    explicit Group(std::vector<View> content);
};

} // namespace SwiftUI
