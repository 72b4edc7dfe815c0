#pragma once

#include "Festoon/FestoonCore/ParameterBinding.h"

#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

#include <optional>
#include <string>

namespace Festoon {

// A narrow chaos key that switches a two-state parameter: lit yellow while the value is exactly 1.
// A release inside its 24 by 62 point rectangle sets 1 when the value is exactly 0, else 0; every
// press reaches the host as a touch and a release around it. Main thread.
class ChaosToggleButtonNarrow : public ParameterBinding {
public:
    ChaosToggleButtonNarrow(Binding param, std::optional<std::string> title);

    SwiftUI::View body() const;

private:
    void release(SwiftUI::CGPoint location) const;

    std::optional<std::string> buttonText;
    SwiftUI::State<bool> isPressed{false};
    static constexpr SwiftUI::CGSize buttonSize{24, 62};
};

} // namespace Festoon
