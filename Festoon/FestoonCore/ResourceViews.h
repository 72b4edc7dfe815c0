#pragma once

#include "Festoon/FestoonCore/AssetResource.h"

#include "SwiftUI/Color.h"
#include "SwiftUI/Image.h"

#include <string>

namespace Festoon {

// The colour and picture a resource symbol names, from its bundle's catalogue.
inline SwiftUI::Color color(const ColorResource& resource) { return SwiftUI::Color(std::string(resource.name), resource.bundle); }
inline SwiftUI::Image image(const ImageResource& resource) { return SwiftUI::Image(std::string(resource.name), resource.bundle); }

} // namespace Festoon
