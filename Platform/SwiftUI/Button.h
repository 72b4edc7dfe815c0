#pragma once

#include "SwiftUI/View.h"

#include <functional>
#include <string>

namespace SwiftUI {

// A control that runs its action when clicked: pressed while the button is down over it, the
// action runs if the button comes up over it. Drawn by the button style around it.
class Button : public View {
public:
    // Labelled with the title as text.
    Button(std::string title, std::function<void()> action);
    Button(std::function<void()> action, View label);
};

} // namespace SwiftUI
