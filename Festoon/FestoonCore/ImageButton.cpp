/*
 * Draws a momentary button from two pictures and routes the shared press gesture to it. The shared
 * press state picks the picture, the press start does nothing, and release calls the action only
 * when it ends inside the button's rectangle.
 */
#include "Festoon/FestoonCore/ImageButton.h"

#include "Festoon/FestoonCore/PressGesture.h"

#include "AppKit/NSEvent.h"
#include "Foundation/MainActor.h"

namespace Festoon {

using namespace SwiftUI;

namespace {

constexpr std::string_view sourceFile = "FestoonCore/ImageButton";

} // namespace

ImageButton::ImageButton(Image image, Image downImage, std::function<void(bool)> onPressed)
    : buttonImage(std::move(image))
    , buttonDownImage(std::move(downImage))
    , pressAction(std::move(onPressed))
{}

View ImageButton::body() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return pressGesture(isPressed.wrappedValue() ? buttonDownImage : buttonImage, sourceFile, isPressed, [] {},
                        [this](CGPoint location) { release(location); });
}

void ImageButton::release(CGPoint location) const
{
    if (!releasedInside(location, buttonSize) || !pressAction)
        return;
    // Option is read from the current modifier flags at release, not at press start.
    pressAction((AppKit::NSEvent::modifierFlags() & AppKit::NSEventModifierFlagOption) != 0);
}

} // namespace Festoon
