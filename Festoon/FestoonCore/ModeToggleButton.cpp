/*
 * Renders a mode key as its background art with the value's upper-cased title on top, and drives
 * the bound parameter through the shared press gesture. The body asks whether the parameter is on
 * for this index, then picks the art by style, on state and press, and colours the title. A
 * release that lands inside the key sets this index.
 */
#include "Festoon/FestoonCore/ModeToggleButton.h"

#include "Festoon/FestoonCore/ButtonArt.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/ModernKeyArt.h"
#include "Festoon/FestoonCore/ParameterPress.h"
#include "Festoon/FestoonCore/PressGesture.h"
#include "Festoon/FestoonCore/ResourceViews.h"

#include "Foundation/MainActor.h"
#include "Foundation/StringCase.h"
#include "SwiftUI/ZStack.h"

namespace Festoon {

using namespace SwiftUI;

namespace {

constexpr std::string_view sourceFile = "FestoonCore/ModeToggleButton";

const Foundation::ImageResource& background(ToggleButtonStyle style, bool on, bool pressed)
{
    // Retro art ignores the press and shows the pushed-in picture while the key is on.
    if (style == ToggleButtonStyle::retro)
        return on ? ImageResources::retroButtonDown() : ImageResources::retroButton();
    return modernKey(on, pressed);
}

} // namespace

ModeToggleButton::ModeToggleButton(Binding param, int valueIndex, Color textColor, ToggleButtonStyle buttonStyle, CGFloat buttonFontSize)
    : ParameterBinding(std::move(param))
    , buttonValueIndex(valueIndex)
    , toggleStyle(buttonStyle)
    , fontSize(buttonFontSize)
    , labelColor(std::move(textColor))
{}

View ModeToggleButton::body() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const bool on = ParameterPress::isOn(parameter(), buttonValueIndex);
    // The off title colour depends on the style: retro uses the background colour asset, modern
    // the button text colour.
    const Color offColor = color(toggleStyle == ToggleButtonStyle::retro ? ColorResources::background() : ColorResources::buttonText());
    const View content =
        ZStack({ButtonArt::background(background(toggleStyle, on, isPressed.wrappedValue()), buttonSize),
                ButtonArt::keyTitle(Foundation::uppercased(ParameterPress::title(parameter(), buttonValueIndex)), fontSize,
                                    on ? labelColor : offColor)});
    return pressGesture(
        content, sourceFile, isPressed, [this] { ParameterPress::begin(parameter()); }, [this](CGPoint location) { release(location); });
}

void ModeToggleButton::release(CGPoint location) const
{
    // The index itself is the value set on an inside release.
    ParameterPress::release(parameter(), releasedInside(location, buttonSize), static_cast<ParameterPress::AUValue>(buttonValueIndex));
}

} // namespace Festoon
