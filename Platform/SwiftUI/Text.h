#pragma once

#include "SwiftUI/View.h"

#include <string>

namespace SwiftUI {

// One line of text in the font and foreground colour around it. It takes its own width and the
// font's line height, whatever it is offered.
class Text : public View {
public:
    explicit Text(std::string content);
};

} // namespace SwiftUI
