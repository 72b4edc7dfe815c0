#pragma once

#include "Festoon/FestoonCore/ParameterBinding.h"
#include "Festoon/FestoonCore/ToggleButtonStyle.h"

#include "SwiftUI/Color.h"
#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

namespace Festoon {

// A modern or retro key that selects one value of an indexed parameter, titled with that value's
// string in upper case: on while the value, truncated toward zero, is its index. A release inside
// its 88 by 27 point rectangle sets the index; every press reaches the host as a touch and a
// release around it. The retro art shows the value only, not the press. Main thread.
class ModeToggleButton : public ParameterBinding {
public:
    // `valueIndex` lies within the parameter's value strings, when it has any; `textColor` colours
    // the title while on; `buttonFontSize` is in points.
    ModeToggleButton(Binding param, int valueIndex, SwiftUI::Color textColor, ToggleButtonStyle buttonStyle,
                     SwiftUI::CGFloat buttonFontSize);

    SwiftUI::View body() const;

    int valueIndex() const { return buttonValueIndex; }
    ToggleButtonStyle buttonStyle() const { return toggleStyle; }

private:
    void release(SwiftUI::CGPoint location) const;

    int buttonValueIndex;
    ToggleButtonStyle toggleStyle;
    SwiftUI::CGFloat fontSize;
    SwiftUI::Color labelColor;
    static constexpr SwiftUI::CGSize buttonSize{88, 27};
    SwiftUI::State<bool> isPressed{false};
};

} // namespace Festoon
