#include "Lintel/Styles/TesselButtonLook.h"

#include "Lintel/Styles/LTImages.h"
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

} // namespace

View tesselButtonBody(const ButtonStyleConfiguration& configuration, const Font& font, bool dimmed)
{
    const bool pressed = configuration.isPressed();
    return configuration.label()
        .font(font)
        .foregroundColor(textColor(pressed, dimmed))
        .frame(std::nullopt, 24, Alignment{})
        .background(pressed ? LTImages::buttonDown() : LTImages::button(), Alignment{})
        .padding(Edge::horizontal, -2);
}

} // namespace Lintel
