#pragma once

#include "Festoon/FestoonCore/ChaosButtonColor.h"

#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

#include <functional>
#include <string>

namespace Festoon {

// A momentary yellow chaos key with a title as given. A release inside its 48 by 56 point
// rectangle runs the action. The colour it is made with is kept but does not change its look.
// Main thread.
class ChaosButton {
public:
    ChaosButton(std::string title, ChaosButtonColor buttonColor, std::function<void()> onPressed);

    SwiftUI::View body() const;

private:
    void release(SwiftUI::CGPoint location) const;

    ChaosButtonColor chaosColor;
    std::string buttonText;
    SwiftUI::State<bool> isPressed{false};
    std::function<void()> pressAction; // may be empty
    static constexpr SwiftUI::CGSize buttonSize{48, 56};
};

} // namespace Festoon
