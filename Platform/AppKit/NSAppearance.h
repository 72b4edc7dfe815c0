#pragma once

#include <string>

namespace AppKit {

// The name of a system look, which views and windows take on.
using NSAppearanceName = std::string;

// Dark text on light backgrounds: the look when nothing chooses another.
inline const NSAppearanceName NSAppearanceNameAqua = "NSAppearanceNameAqua";
// Light text on dark backgrounds.
inline const NSAppearanceName NSAppearanceNameDarkAqua = "NSAppearanceNameDarkAqua";

} // namespace AppKit
