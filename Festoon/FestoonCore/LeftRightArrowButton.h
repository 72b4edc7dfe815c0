#pragma once

#include "Festoon/FestoonCore/ParameterBinding.h"

#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

namespace Festoon {

// A small yellow key that switches a two-state parameter and shows the left arrow while the value
// is exactly `leftValue`, else the right one. A release inside its 28 by 34 point rectangle sets
// 1 when the value is exactly 0, else 0; every press reaches the host as a touch and a release
// around it. Main thread.
class LeftRightArrowButton : public ParameterBinding {
public:
    LeftRightArrowButton(Binding param, float leftValue);

    SwiftUI::View body() const;

    float leftValue() const { return leftArrowValue; }
    void setLeftValue(float leftValue) { leftArrowValue = leftValue; }

private:
    void release(SwiftUI::CGPoint location) const;

    float leftArrowValue;
    SwiftUI::State<bool> isPressed{false};
    static constexpr SwiftUI::CGSize buttonSize{28, 34};
};

} // namespace Festoon
