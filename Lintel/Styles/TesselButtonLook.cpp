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

// The bezel spans the label, as a push button's does: stretched between the catalogue's cap insets
// over a title wider than the art, which would otherwise spill past it, and never narrower than the
// art itself.
View bezel(bool pressed)
{
    const auto& art = pressed ? LTImagesAK::buttonDown() : LTImagesAK::button();
    const Image& image = pressed ? LTImages::buttonDown() : LTImages::button();
    return image.resizable().frame(FlexibleFrame{.minWidth = art ? art->size().width : 0});
}

} // namespace

View tesselButtonBody(const ButtonStyleConfiguration& configuration, const Font& font, bool dimmed)
{
    const bool pressed = configuration.isPressed();
    return configuration.label()
        .font(font)
        .foregroundColor(textColor(pressed, dimmed))
        .frame(std::nullopt, 24, Alignment{})
        .background(bezel(pressed), Alignment{})
        .padding(Edge::horizontal, -2);
}

} // namespace Lintel
