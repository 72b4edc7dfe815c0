/*
 * Draws a narrow two-state chaos key. It is lit yellow only while the parameter's value is exactly
 * 1, with up and down art chosen by isPressed and an optional title 2 points up. A press begins a
 * ParameterPress gesture, and the release ends it with whether it fell inside the 24 by 62
 * rectangle and the value from ParameterPress::toggled.
 */
#include "Festoon/FestoonCore/ChaosToggleButtonNarrow.h"

#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/ButtonArt.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/ParameterPress.h"
#include "Festoon/FestoonCore/PressGesture.h"

#include "Foundation/MainActor.h"
#include "SwiftUI/ZStack.h"

namespace Festoon {

using namespace SwiftUI;

namespace {

constexpr std::string_view sourceFile = "FestoonCore/ChaosToggleButtonNarrow";

const Foundation::ImageResource& background(bool on, bool pressed)
{
    using namespace ImageResources;
    if (on)
        return pressed ? chaosButtonNarrowGreyOnYellowDown() : chaosButtonNarrowGreyOnYellow();
    return pressed ? chaosButtonNarrowGreyOffDown() : chaosButtonNarrowGreyOff();
}

} // namespace

ChaosToggleButtonNarrow::ChaosToggleButtonNarrow(Binding param, std::optional<std::string> title)
    : ParameterBinding(std::move(param))
    , buttonText(std::move(title))
{}

View ChaosToggleButtonNarrow::body() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const bool pressed = isPressed.wrappedValue();
    // An exact comparison, so a value such as 0.5 shows as off.
    const View content =
        ZStack({ButtonArt::background(background(parameter().value() == 1, pressed), buttonSize),
                buttonText ? ButtonArt::chaosTitle(*buttonText, 2, ButtonArt::chaosToggleTextColor(pressed)) : View()});
    return pressGesture(
        content, sourceFile, isPressed, [this] { ParameterPress::begin(parameter()); }, [this](CGPoint location) { release(location); });
}

void ChaosToggleButtonNarrow::release(CGPoint location) const
{
    // The new value is taken at release from the value current then.
    ParameterPress::release(parameter(), releasedInside(location, buttonSize), ParameterPress::toggled(parameter()));
}

} // namespace Festoon
