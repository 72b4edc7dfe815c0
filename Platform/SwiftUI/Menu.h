#pragma once

#include "SwiftUI/View.h"

#include <vector>

namespace SwiftUI {

// Shows its label; a click on it pops up the buttons of its content as menu items (through the
// hosting view's menu presenter), and choosing one runs that button's action. Items take the titles
// their buttons were made with.
class Menu : public View {
public:
    Menu(std::vector<View> content, View label);
};

} // namespace SwiftUI
