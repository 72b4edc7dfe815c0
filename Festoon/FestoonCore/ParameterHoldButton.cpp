/*
 * Builds the hold key's view: its picture follows the bound parameter's value, and the shared
 * press gesture turns mouse-down into a held 1 and mouse-up into a committed 0. The host therefore
 * sees one touch and one release around each press.
 */
#include "Festoon/FestoonCore/ParameterHoldButton.h"

#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/ParameterPress.h"
#include "Festoon/FestoonCore/PressGesture.h"
#include "Festoon/FestoonCore/ResourceViews.h"

#include "Foundation/MainActor.h"
#include "SwiftUI/VStack.h"

namespace Festoon {

using namespace SwiftUI;

namespace {

constexpr std::string_view sourceFile = "FestoonCore/ParameterHoldButton";

} // namespace

ParameterHoldButton::ParameterHoldButton(Binding param, Foundation::ImageResource image, Foundation::ImageResource pressedImage)
    : ParameterBinding(std::move(param))
    , buttonImage(std::move(image))
    , heldImage(std::move(pressedImage))
{}

View ParameterHoldButton::body() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const View content = VStack({Festoon::image(parameter().value() == 1 ? heldImage : buttonImage)});
    // The release ignores where the pointer came up. Unlike the toggle key, a hold key returns to
    // 0 even when the mouse is let go outside it.
    return pressGesture(
        content, sourceFile, isGestureActive, [this] { ParameterPress::beginHold(parameter()); },
        [this](CGPoint) { ParameterPress::commit(parameter(), 0); });
}

} // namespace Festoon
