#pragma once

#include "Festoon/FestoonCore/FestoonFont.h"

#include "SwiftUI/View.h"

namespace Festoon {

// Sets the content's font to one of the kit's fonts at a size in points.
struct CustomFontModifier {
    FestoonFont font;
    SwiftUI::CGFloat size;

    SwiftUI::View body(const SwiftUI::View& content) const;
};

// The view in the kit's font at the size.
SwiftUI::View festoonFont(const SwiftUI::View& view, FestoonFont font, SwiftUI::CGFloat size);
SwiftUI::View rocketFont(const SwiftUI::View& view, SwiftUI::CGFloat size);

} // namespace Festoon
