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
    : image_(std::move(image))
    , downImage_(std::move(downImage))
    , onPressed_(std::move(onPressed))
{}

View ImageButton::body() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return pressGesture(isPressed_.wrappedValue() ? downImage_ : image_, sourceFile, isPressed_, [] {},
                        [this](CGPoint location) { release(location); });
}

void ImageButton::release(CGPoint location) const
{
    if (!releasedInside(location, buttonSize) || !onPressed_)
        return;
    onPressed_((AppKit::NSEvent::modifierFlags() & AppKit::NSEventModifierFlagOption) != 0);
}

} // namespace Festoon
