#pragma once

#include "Catalogue.h"

#include <vector>

// The pictures of the library's catalogue, in a calm dark look: soft grey bezels with a faint top
// light, the system highlight for focus and selection, and the library's greys for marks.
namespace LintelAssets {

// Bezels that stretch between their caps: buttons, pop-ups, fields, tabs and sliders.
std::vector<Assets::ImageAsset> bezels();
// Fixed-size marks: check boxes, handles, stars, arrows, the cursor, patterns and the logo.
std::vector<Assets::ImageAsset> marks();

} // namespace LintelAssets
