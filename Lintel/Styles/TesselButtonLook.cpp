#include "Lintel/Styles/TesselButtonLook.h"

#include "Lintel/Styles/LTImages.h"
#include "Lintel/Styles/LTImagesAK.h"
#include "Lintel/Styles/Styles.h"

namespace Lintel {

using namespace SwiftUI;

namespace {

Color textColor(bool pressed, bool dimmed)
{
    const CoreGraphics::CGColor chosen =
        (pressed ? Styles::Control::highlightedTextColor() : Styles::Control::textColor())->cgColor();
    const auto& [red, green, blue, alpha] = chosen.components();
    return {red, green, blue, dimmed ? alpha * 0.5 : alpha};
}

const Image& bezel(bool pressed) { return pressed ? LTImages::buttonDown() : LTImages::button(); }

CGFloat bezelArtWidth(bool pressed)
{
    const auto& art = pressed ? LTImagesAK::buttonDown() : LTImagesAK::button();
    return art ? art->size().width : 0;
}

} // namespace

View tesselButtonBody(const ButtonStyleConfiguration& configuration, const Font& font, bool dimmed)
{
    const bool pressed = configuration.isPressed();
    return configuration.label()
        .font(font)
        .foregroundColor(textColor(pressed, dimmed))
        .frame(std::nullopt, 24, Alignment{})
        // The bezel spans the label, stretched between the catalogue's cap insets under a long title;
        // a short title still gets the whole art, and the button widens to hold it rather than have
        // the bezel spill into its neighbours.
        .frame(FlexibleFrame{.minWidth = bezelArtWidth(pressed)})
        .background(bezel(pressed).resizable(), Alignment{})
        .padding(Edge::horizontal, -2);
}

} // namespace Lintel
