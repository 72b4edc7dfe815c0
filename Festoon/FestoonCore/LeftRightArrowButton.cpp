/*
 * Builds the arrow key's view from the bound parameter's value and the press state. It wires the
 * shared press gesture to parameter presses: the start begins a host touch, and the release ends
 * it, setting the toggled value only when released inside the key.
 */
#include "Festoon/FestoonCore/LeftRightArrowButton.h"

#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/ButtonArt.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/ParameterPress.h"
#include "Festoon/FestoonCore/PressGesture.h"

#include "Foundation/MainActor.h"

namespace Festoon {

using namespace SwiftUI;

namespace {

constexpr std::string_view sourceFile = "FestoonCore/LeftRightArrowButton";

const Foundation::ImageResource& arrow(bool left, bool pressed)
{
    using namespace ImageResources;
    if (left)
        return pressed ? chaosButtonSmallYellowLeftDown() : chaosButtonSmallYellowLeft();
    return pressed ? chaosButtonSmallYellowRightDown() : chaosButtonSmallYellowRight();
}

} // namespace

LeftRightArrowButton::LeftRightArrowButton(Binding param, float leftValue)
    : ParameterBinding(std::move(param))
    , leftArrowValue(leftValue)
{}

View LeftRightArrowButton::body() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // The float comparison is exact, so any other value, even one close to leftValue, shows the
    // right arrow.
    const View content = ButtonArt::background(arrow(parameter().value() == leftArrowValue, isPressed.wrappedValue()), buttonSize);
    return pressGesture(
        content, sourceFile, isPressed, [this] { ParameterPress::begin(parameter()); }, [this](CGPoint location) { release(location); });
}

void LeftRightArrowButton::release(CGPoint location) const
{
    // The toggled value is computed at release, from the value current then.
    ParameterPress::release(parameter(), releasedInside(location, buttonSize), ParameterPress::toggled(parameter()));
}

} // namespace Festoon
