/*
 * Turns a kit font and a point size into a custom platform font on a view; festoonFont attaches
 * the modifier, and rocketFont fixes the font to rocket.
 */
#include "Festoon/FestoonCore/CustomFontModifier.h"

#include "SwiftUI/Font.h"

#include <string>

namespace Festoon {

SwiftUI::View CustomFontModifier::body(const SwiftUI::View& content) const
{
    return content.font(SwiftUI::Font::custom(std::string(fontName(font)), size));
}

SwiftUI::View festoonFont(const SwiftUI::View& view, FestoonFont font, SwiftUI::CGFloat size)
{
    return view.modifier(CustomFontModifier{font, size});
}

SwiftUI::View rocketFont(const SwiftUI::View& view, SwiftUI::CGFloat size) { return festoonFont(view, FestoonFont::rocket, size); }

} // namespace Festoon
