#include "Festoon/FestoonCore/ChaosToggleButton.h"

#include "Festoon/FestoonCore/CustomFontModifier.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/ParameterPress.h"
#include "Festoon/FestoonCore/PressGesture.h"
#include "Festoon/FestoonCore/ResourceViews.h"

#include "Foundation/MainActor.h"
#include "Foundation/StringCase.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/ZStack.h"

namespace Festoon {

using namespace SwiftUI;

namespace {

constexpr std::string_view sourceFile = "FestoonCore/ChaosToggleButton";

const ImageResource& background(ChaosButtonColor color, bool on, bool pressed)
{
    using namespace ImageResources;
    if (!on)
        return pressed ? chaosButtonGreyOffDown() : chaosButtonGreyOff();
    switch (color) {
    case ChaosButtonColor::yellow:
        return pressed ? chaosButtonGreyOnYellowDown() : chaosButtonGreyOnYellow();
    case ChaosButtonColor::blue:
        return pressed ? chaosButtonGreyOnBlueDown() : chaosButtonGreyOnBlue();
    case ChaosButtonColor::red:
        return pressed ? chaosButtonGreyOnRedDown() : chaosButtonGreyOnRed();
    case ChaosButtonColor::white:
        break;
    }
    return pressed ? chaosButtonGreyOnWhiteDown() : chaosButtonGreyOnWhite();
}

} // namespace

ChaosToggleButton::ChaosToggleButton(Binding<std::shared_ptr<AudioParameter>> param, int valueIndex, ChaosButtonColor buttonColor,
                                     std::optional<Image> image)
    : param_(std::move(param))
    , valueIndex_(valueIndex)
    , color_(buttonColor)
    , image_(std::move(image))
{}

View ChaosToggleButton::body() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const AudioParameter& parameter = *param_.wrappedValue();
    const bool pressed = isPressed_.wrappedValue();
    const View overlay = image_ ? image_->opacity(pressed ? 0.7 : 1.0).offset(0, -2)
                               : festoonFont(Text(Foundation::uppercased(ParameterPress::title(parameter, valueIndex_))),
                                             FestoonFont::dosisMedium, 13)
                                     .offset(0, -6)
                                     .foregroundColor(color(pressed ? ColorResources::chaosToggleTextPressed()
                                                                    : ColorResources::chaosToggleText()));
    const View content = ZStack({image(background(color_, ParameterPress::isOn(parameter, valueIndex_), pressed))
                                     .frame(buttonSize.width, buttonSize.height),
                                 overlay});
    return pressGesture(content, sourceFile, isPressed_, [this] { press(); }, [this](CGPoint location) { release(location); });
}

void ChaosToggleButton::press() const { ParameterPress::begin(*param_.wrappedValue()); }

void ChaosToggleButton::release(CGPoint location) const
{
    AudioParameter& parameter = *param_.wrappedValue();
    if (releasedInside(location, buttonSize))
        ParameterPress::commit(parameter, static_cast<ParameterPress::AUValue>(valueIndex_));
    else
        ParameterPress::cancel(parameter);
}

} // namespace Festoon
