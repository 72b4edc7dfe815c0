#pragma once

#include "SwiftUI/ButtonStyle.h"
#include "SwiftUI/Font.h"

namespace Lintel {

// What the library's SwiftUI button styles share: the push button's bezel behind the label, the
// control text colours, 24 points high and at least as wide as the bezel art, with the bezel spanning
// the label and reaching 2 points past each side of the button's layout frame. Dimmed, the text is at half its colour's opacity.
SwiftUI::View tesselButtonBody(const SwiftUI::ButtonStyleConfiguration& configuration, const SwiftUI::Font& font,
                               bool dimmed);

} // namespace Lintel
