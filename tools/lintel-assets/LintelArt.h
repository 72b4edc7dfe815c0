#pragma once

#include "Catalogue.h"

#include <vector>

// The pictures of the library's catalogue, in a calm dark look: soft grey bezels with a faint top
// light, the system highlight for focus and selection, and the library's greys for marks.
namespace LintelAssets {

// Bezels that stretch between their caps: combo boxes, fields, tabs and sliders.
std::vector<Assets::ImageAsset> bezels();
// Fixed-size marks: handles, arrows, the tracking cursor, patterns and the logo.
std::vector<Assets::ImageAsset> marks();
// The button family's pictures: push buttons, check boxes, pop-ups, tool and back buttons, stars
// and the cycling cursor.
std::vector<Assets::ImageAsset> buttons();

} // namespace LintelAssets
