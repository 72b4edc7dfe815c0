/*
 * Draws a chaos key bound to one index of a parameter. Its background is grey-off art, or grey art
 * lit in the key's colour while ParameterPress says the parameter is at this index, each in an up
 * or down version chosen by isPressed. A press begins a ParameterPress gesture, and the release
 * ends it with whether it landed inside the 48 by 56 rectangle and the index as the value to set.
 */
#include "Festoon/FestoonCore/ChaosToggleButton.h"

#include "Festoon/FestoonCore/ButtonArt.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/ParameterPress.h"
#include "Festoon/FestoonCore/PressGesture.h"

#include "Foundation/MainActor.h"
#include "Foundation/StringCase.h"
#include "SwiftUI/ZStack.h"

namespace Festoon {

using namespace SwiftUI;

namespace {

constexpr std::string_view sourceFile = "FestoonCore/ChaosToggleButton";

const Foundation::ImageResource& background(ChaosButtonColor color, bool on, bool pressed)
{
    using namespace ImageResources;
    // An off key ignores its colour: every off key uses the same grey art.
    if (!on)
        return pressed ? chaosButtonGreyOffDown() : chaosButtonGreyOff();
    switch (color) {
    case ChaosButtonColor::yellow:
        return pressed ? chaosButtonGreyOnYellowDown() : chaosButtonGreyOnYellow();
    case ChaosButtonColor::blue:
        return pressed ? chaosButtonGreyOnBlueDown() : chaosButtonGreyOnBlue();
    case ChaosButtonColor::red:
        return pressed ? chaosButtonGreyOnRedDown() : chaosButtonGreyOnRed();
    // White breaks out to the return after the switch, which also covers any value outside the
    // listed colours, so the function returns a picture in every case.
    case ChaosButtonColor::white:
        break;
    }
    return pressed ? chaosButtonGreyOnWhiteDown() : chaosButtonGreyOnWhite();
}

} // namespace

ChaosToggleButton::ChaosToggleButton(Binding param, int valueIndex, ChaosButtonColor buttonColor, std::optional<Image> image)
    : ParameterBinding(std::move(param))
    , buttonValueIndex(valueIndex)
    , chaosColor(buttonColor)
    , buttonImage(std::move(image))
{}

View ChaosToggleButton::body() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const bool pressed = isPressed.wrappedValue();
    // A picture dims to 70 percent opacity while held and sits 2 points up. Without one, the title
    // is the index's value string in upper case, drawn 6 points up.
    const View overlay = buttonImage ? buttonImage->opacity(pressed ? 0.7 : 1.0).offset(0, -2)
                               : ButtonArt::chaosTitle(Foundation::uppercased(ParameterPress::title(parameter(), buttonValueIndex)), 6,
                                                       ButtonArt::chaosToggleTextColor(pressed));
    const View content =
        ZStack({ButtonArt::background(background(chaosColor, ParameterPress::isOn(parameter(), buttonValueIndex), pressed), buttonSize), overlay});
    return pressGesture(
        content, sourceFile, isPressed, [this] { ParameterPress::begin(parameter()); }, [this](CGPoint location) { release(location); });
}

void ChaosToggleButton::release(CGPoint location) const
{
    ParameterPress::release(parameter(), releasedInside(location, buttonSize), static_cast<ParameterPress::AUValue>(buttonValueIndex));
}

} // namespace Festoon
