#pragma once

#include "SwiftUI/ButtonStyle.h"

namespace Lintel {

// The push-button look with a bolder title: the 12-point bold rounded system font, never dimmed,
// as it does not look at whether the button is enabled. The welcome window's buttons wear it.
// Main thread.
class VarnholtButtonStyle final : public SwiftUI::ButtonStyle {
public:
    SwiftUI::View makeBody(const Configuration& configuration) const override;
};

} // namespace Lintel
