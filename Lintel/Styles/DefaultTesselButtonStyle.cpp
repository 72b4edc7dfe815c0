#include "Lintel/Styles/DefaultTesselButtonStyle.h"

#include "Lintel/Styles/TesselButtonLook.h"

#include "SwiftUI/EnvironmentValue.h"

namespace Lintel {

namespace {

// The body as a view of its own, so that the host fills in whether the button is enabled from
// the environment it is shown in, and makes the body again when that changes.
struct DefaultTesselButton {
    SwiftUI::ButtonStyleConfiguration configuration;
    SwiftUI::EnvironmentValue<&SwiftUI::EnvironmentValues::isEnabled> isEnabled;

    SwiftUI::View body() const
    {
        return tesselButtonBody(configuration, SwiftUI::Font::system(11, SwiftUI::Font::Weight::regular),
                                !isEnabled.wrappedValue());
    }
};

} // namespace

SwiftUI::View DefaultTesselButtonStyle::makeBody(const Configuration& configuration) const
{
    return DefaultTesselButton{configuration, {}};
}

} // namespace Lintel
