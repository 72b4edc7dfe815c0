#pragma once

#include "Festoon/FestoonCore/ParameterBinding.h"

#include "SwiftUI/Color.h"
#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

#include <optional>
#include <string>

namespace Festoon {

// A modern key that switches a two-state parameter, lit while the value is exactly 1 and titled
// with `nameOverride` or else the parameter's name in upper case. A release inside its 88 by 27
// point rectangle sets 1 when the value is exactly 0, else 0; every press reaches the host as a
// touch and a release around it. Main thread.
class ToggleButton : public ParameterBinding {
public:
    // `buttonTextColor` colours the title while on; `buttonFontSize` is in points.
    ToggleButton(Binding param, SwiftUI::Color buttonTextColor, std::optional<std::string> nameOverride, SwiftUI::CGFloat buttonFontSize);

    SwiftUI::View body() const;

    const std::optional<std::string>& nameOverride() const { return overriddenName; }
    void setNameOverride(std::optional<std::string> nameOverride) { overriddenName = std::move(nameOverride); }

private:
    void release(SwiftUI::CGPoint location) const;

    std::optional<std::string> overriddenName;
    SwiftUI::CGFloat fontSize;
    SwiftUI::Color labelColor;
    static constexpr SwiftUI::CGSize buttonSize{88, 27};
    SwiftUI::State<bool> isPressed{false};
};

} // namespace Festoon
