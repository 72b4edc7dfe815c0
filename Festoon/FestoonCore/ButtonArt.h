#pragma once

#include "Foundation/AssetResource.h"
#include "SwiftUI/Color.h"
#include "SwiftUI/View.h"

#include <string>

// The pieces the kit's press buttons are drawn from. Main thread.
namespace Festoon::ButtonArt {

// A picture of the kit's catalogue framed to the button's nominal size.
SwiftUI::View background(const Foundation::ImageResource& picture, SwiftUI::CGSize buttonSize);
// A chaos key's title: Dosis Medium at 13 points, drawn `lift` points up.
SwiftUI::View chaosTitle(std::string text, SwiftUI::CGFloat lift, SwiftUI::Color color);
// The title colour of the grey chaos keys: brighter while held.
SwiftUI::Color chaosToggleTextColor(bool pressed);
// A modern or retro key's title: Rocket at `size` points, drawn 2 points down.
SwiftUI::View keyTitle(std::string text, SwiftUI::CGFloat size, SwiftUI::Color color);

} // namespace Festoon::ButtonArt
