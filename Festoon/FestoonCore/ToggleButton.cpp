/*
 * Draws the toggle key from the current value and the gesture's pressed flag. A press becomes a
 * host touch; a release becomes either a toggled value or an end with the value unchanged,
 * depending on where the pointer came up.
 */
#include "Festoon/FestoonCore/ToggleButton.h"

#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/ButtonArt.h"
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

constexpr std::string_view sourceFile = "FestoonCore/ToggleButton";

} // namespace

ToggleButton::ToggleButton(Binding param, Color buttonTextColor, std::optional<std::string> nameOverride, CGFloat buttonFontSize)
    : ParameterBinding(std::move(param))
    , overriddenName(std::move(nameOverride))
    , fontSize(buttonFontSize)
    , labelColor(std::move(buttonTextColor))
{}

View ToggleButton::body() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Example: a value of 0.5 is neither 0 nor 1, so the key shows unlit, and a release inside
    // then sets 0.
    const bool on = parameter().value() == 1;
    // The key art follows both the value and the live press, so the key looks pushed in before the
    // value changes.
    const View content = ZStack({ButtonArt::background(modernKey(on, isPressed.wrappedValue()), buttonSize),
                                 ButtonArt::keyTitle(overriddenName.value_or(Foundation::uppercased(parameter().name())), fontSize,
                                                     on ? labelColor : color(ColorResources::buttonText()))});
    return pressGesture(
        content, sourceFile, isPressed, [this] { ParameterPress::begin(parameter()); }, [this](CGPoint location) { release(location); });
}

void ToggleButton::release(CGPoint location) const
{
    ParameterPress::release(parameter(), releasedInside(location, buttonSize), ParameterPress::toggled(parameter()));
}

} // namespace Festoon
