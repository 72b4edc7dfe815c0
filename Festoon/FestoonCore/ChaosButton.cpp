/*
 * Draws a momentary yellow chaos key. body swaps the up and down yellow pictures according to
 * isPressed, lays the title 4 points up over them, and hands the stack to pressGesture with an
 * empty press action and a release handler. release runs the stored action only when the release
 * lands inside the 48 by 56 rectangle and an action was given.
 */
#include "Festoon/FestoonCore/ChaosButton.h"

#include "Festoon/FestoonCore/ButtonArt.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/PressGesture.h"
#include "Festoon/FestoonCore/ResourceViews.h"

#include "Foundation/MainActor.h"
#include "SwiftUI/ZStack.h"

namespace Festoon {

using namespace SwiftUI;

namespace {

// The name passed to the main-thread assertion and to pressGesture.
constexpr std::string_view sourceFile = "FestoonCore/ChaosButton";

} // namespace

ChaosButton::ChaosButton(std::string title, ChaosButtonColor buttonColor, std::function<void()> onPressed)
    : chaosColor(buttonColor)
    , buttonText(std::move(title))
    , pressAction(std::move(onPressed))
{}

View ChaosButton::body() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const bool pressed = isPressed.wrappedValue();
    const View content = ZStack(
        {ButtonArt::background(pressed ? ImageResources::chaosButtonYellowDown() : ImageResources::chaosButtonYellow(), buttonSize),
         ButtonArt::chaosTitle(buttonText, 4, color(ColorResources::chaosYellowText()))});
    return pressGesture(content, sourceFile, isPressed, [] {}, [this](CGPoint location) { release(location); });
}

void ChaosButton::release(CGPoint location) const
{
    if (releasedInside(location, buttonSize) && pressAction)
        pressAction();
}

} // namespace Festoon
