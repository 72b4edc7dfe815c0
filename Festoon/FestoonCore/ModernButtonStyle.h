#pragma once

#include "SwiftUI/ButtonStyle.h"
#include "SwiftUI/Color.h"

namespace Festoon {

// Dresses a button as the kit's modern key, 27 points high: lit while `isOn`, pushed in while the
// platform reports it pressed, its label 2 points down in `color` while on, else in the kit's
// button text colour. Main thread.
class ModernButtonStyle final : public SwiftUI::ButtonStyle {
public:
    ModernButtonStyle(bool isOn, SwiftUI::Color color)
        : isOn(isOn)
        , color(std::move(color))
    {}

    SwiftUI::View makeBody(const Configuration& configuration) const override;

    bool isOn;
    SwiftUI::Color color;
};

} // namespace Festoon
