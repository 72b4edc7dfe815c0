#pragma once

#include "Foundation/AssetResource.h"
#include "SwiftUI/Color.h"
#include "SwiftUI/Image.h"

namespace Festoon {

// The colour and picture a resource symbol names, from its bundle's catalogue.
inline SwiftUI::Color color(const Foundation::ColorResource& resource) { return SwiftUI::Color(resource); }
inline SwiftUI::Image image(const Foundation::ImageResource& resource) { return SwiftUI::Image(resource); }

} // namespace Festoon
