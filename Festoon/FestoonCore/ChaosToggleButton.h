#pragma once

#include "Festoon/FestoonCore/ChaosButtonColor.h"
#include "Festoon/FestoonCore/ParameterBinding.h"

#include "SwiftUI/Image.h"
#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

#include <optional>

namespace Festoon {

// A chaos key that selects one value of an indexed parameter: lit in its colour while the value,
// truncated toward zero, is its index. A release inside its 48 by 56 point rectangle sets the
// index; every press reaches the host as a touch and a release around it. Shows its picture, or
// else the index's value string in upper case. Main thread.
class ChaosToggleButton : public ParameterBinding {
public:
    // `valueIndex` lies within the parameter's value strings, when it has any.
    ChaosToggleButton(Binding param, int valueIndex, ChaosButtonColor buttonColor, std::optional<SwiftUI::Image> image);

    SwiftUI::View body() const;

    int valueIndex() const { return buttonValueIndex; }

private:
    void release(SwiftUI::CGPoint location) const;

    int buttonValueIndex;
    ChaosButtonColor chaosColor;
    std::optional<SwiftUI::Image> buttonImage;
    SwiftUI::State<bool> isPressed{false};
    static constexpr SwiftUI::CGSize buttonSize{48, 56};
};

} // namespace Festoon
