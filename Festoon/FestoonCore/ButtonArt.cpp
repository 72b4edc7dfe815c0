/*
 * Builds the shared pieces of the kit's press buttons from its resources. These are a background
 * picture framed to the button size, titles in the kit's fonts offset to sit on the art, and the
 * grey keys' title colour chosen by press state.
 */
#include "Festoon/FestoonCore/ButtonArt.h"

#include "Festoon/FestoonCore/CustomFontModifier.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/ResourceViews.h"

#include "SwiftUI/Text.h"

namespace Festoon::ButtonArt {

using namespace SwiftUI;

View background(const Foundation::ImageResource& picture, CGSize buttonSize) { return image(picture).frame(buttonSize.width, buttonSize.height); }

View chaosTitle(std::string text, CGFloat lift, Color color)
{
    // The negative y offset moves the title up, so a lift of 4 draws it 4 points above the centre.
    return festoonFont(Text(std::move(text)), FestoonFont::dosisMedium, 13).offset(0, -lift).foregroundColor(std::move(color));
}

Color chaosToggleTextColor(bool pressed)
{
    return color(pressed ? ColorResources::chaosToggleTextPressed() : ColorResources::chaosToggleText());
}

View keyTitle(std::string text, CGFloat size, Color color)
{
    return rocketFont(Text(std::move(text)), size).offset(0, 2).foregroundColor(std::move(color));
}

} // namespace Festoon::ButtonArt
