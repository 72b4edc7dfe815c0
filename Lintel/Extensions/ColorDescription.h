#pragma once

#include "CoreGraphics/CGColor.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Lintel {

// "<space name>: [ c1, c2, ... ]", each component in its shortest round-trip decimal form ("0.5",
// "1.0"); a colour without a space name starts with nothing, one without components lists none.
std::string debugDescription(std::optional<std::string_view> colorSpaceName,
                             std::span<const CoreGraphics::CGFloat> components);

// The description of an sRGB colour with its four components.
std::string debugDescription(const CoreGraphics::CGColor& color);

} // namespace Lintel
