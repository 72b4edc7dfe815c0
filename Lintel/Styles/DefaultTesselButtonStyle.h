#pragma once

#include "SwiftUI/ButtonStyle.h"

namespace Lintel {

// Gives a SwiftUI button the library's push-button look: the 11-point system font, and text at
// half opacity while the button is disabled. Main thread.
class DefaultTesselButtonStyle final : public SwiftUI::ButtonStyle {
public:
    SwiftUI::View makeBody(const Configuration& configuration) const override;
};

} // namespace Lintel
