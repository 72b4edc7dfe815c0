#pragma once

#include "SwiftUI/View.h"

#include <string>

namespace LintelGallery {

// Lintel's SwiftUI components as a person sees them, each page on the library's dark background.
// A settings form of two sections, with a divider between them.
SwiftUI::View settingsFormPage();
// The segmented control and the slider at several sizes and in their states.
SwiftUI::View segmentsAndSlidersPage();

// Writes the page at its own size as a PNG file at the scale, once it has settled; false when it
// cannot.
bool writePage(const SwiftUI::View& page, const std::string& path, CoreGraphics::CGFloat scale);

} // namespace LintelGallery
