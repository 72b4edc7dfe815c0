/*
 * Builds the button body through the shared Tessel button look, with a 12-point bold rounded
 * system title font.
 */
#include "Lintel/Styles/VarnholtButtonStyle.h"

#include "Lintel/Styles/TesselButtonLook.h"

namespace Lintel {

SwiftUI::View VarnholtButtonStyle::makeBody(const Configuration& configuration) const
{
    using SwiftUI::Font;
    return tesselButtonBody(configuration, Font::system(12, Font::Weight::bold, Font::Design::rounded), false);
}

} // namespace Lintel
