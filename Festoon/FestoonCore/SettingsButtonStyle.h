#pragma once

#include "Festoon/FestoonCore/FestoonFont.h"

#include "SwiftUI/ButtonStyle.h"

namespace Festoon {

// Dresses a button as the kit's settings key, pushed in while the platform reports it pressed,
// its label in the kit's button text colour. The label's font is the caller's; `font` only says
// whether to drop the label 2 points (for Rocket). Main thread.
class SettingsButtonStyle final : public SwiftUI::ButtonStyle {
public:
    explicit SettingsButtonStyle(FestoonFont font)
        : font(font)
    {}

    SwiftUI::View makeBody(const Configuration& configuration) const override;

    FestoonFont font;
};

} // namespace Festoon
