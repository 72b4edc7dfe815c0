#pragma once

#include "SwiftUI/ButtonStyle.h"

namespace Festoon {

// Dresses a button's label as a small lozenge announcing an update: Rocket at 13 points in the
// kit's background colour on a rounded fill, at 80 % opacity while pressed. Main thread.
class UpdateButtonStyle final : public SwiftUI::ButtonStyle {
public:
    SwiftUI::View makeBody(const Configuration& configuration) const override;
};

} // namespace Festoon
