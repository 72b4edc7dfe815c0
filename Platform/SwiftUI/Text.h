#pragma once

#include "SwiftUI/View.h"

#include <string>

namespace SwiftUI {

// Text in the font and foreground colour around it: one line of its own width and the font's
// line height, or, offered less width, broken at its spaces into lines no wider (a word too wide
// stands on a line of its own), one under the other as the multiline text alignment around it
// says. With a line limit of 1 it stays on one line.
class Text : public View {
public:
    explicit Text(std::string content);
};

} // namespace SwiftUI
