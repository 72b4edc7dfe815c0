#pragma once

#include "Lintel/Styles/LTColors.h"
#include "Lintel/SwiftUI/LintelSegmentedControlModel.h"
#include "Lintel/SwiftUI/LintelSliderModel.h"

#include "Foundation/AssetResource.h"
#include "SwiftUI/View.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace LintelGallery {

// The segments of the titles, the one with the id `selected` (they count from 1) selected.
std::shared_ptr<Lintel::LintelSegmentedControlModel> segments(const std::vector<std::string>& titles, std::int64_t selected);
// A slider's values: the range 0 to 100 in steps of 10, over its starting values.
std::shared_ptr<Lintel::LintelSliderModel> sliderModel(std::vector<double> starting);
// The slider of the model, `width` wide, the icon at both ends.
SwiftUI::View slider(std::shared_ptr<Lintel::LintelSliderModel> model, double width, const Foundation::ImageResource& icon);
// A settings form `width` wide of two sections with a divider between them: a segmented control,
// then a mixed slider and a text field under the label `outputLabel`.
SwiftUI::View settingsForm(double width, const std::string& outputLabel);
// The content padded on one of the library's dark grounds, which fills all the view is given; its
// text in the library's light grey.
SwiftUI::View onDarkGround(SwiftUI::View content, CoreGraphics::CGFloat padding,
                           const SwiftUI::Color& ground = Lintel::LTColors::Background::normal());

// Lintel's SwiftUI components as a person sees them, each page on the library's dark background.
// A settings form of two sections, with a divider between them.
SwiftUI::View settingsFormPage();
// The segmented control and the slider at several sizes and in their states.
SwiftUI::View segmentsAndSlidersPage();

// Writes the page at its own size as a PNG file at the scale, once it has settled; false when it
// cannot.
bool writePage(const SwiftUI::View& page, const std::string& path, CoreGraphics::CGFloat scale);

} // namespace LintelGallery
