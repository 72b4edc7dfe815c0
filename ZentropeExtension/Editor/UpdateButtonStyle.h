#pragma once

#include "SwiftUI/ButtonStyle.h"

namespace Zentrope {

// The editor's update button: light white lettering on a rounded patch of the "version" colour,
// dimmed while pressed.
class UpdateButtonStyle final : public SwiftUI::ButtonStyle {
public:
    SwiftUI::View makeBody(const Configuration& configuration) const override;
};

} // namespace Zentrope
