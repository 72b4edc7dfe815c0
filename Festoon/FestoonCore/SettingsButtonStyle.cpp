/*
 * Draws the settings key by layering the label over one of two pictures, chosen by the platform's
 * pressed state.
 */
#include "Festoon/FestoonCore/SettingsButtonStyle.h"

#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/ResourceViews.h"

#include "Foundation/MainActor.h"
#include "SwiftUI/ZStack.h"

namespace Festoon {

using namespace SwiftUI;

View SettingsButtonStyle::makeBody(const Configuration& configuration) const
{
    Foundation::MainActor::assertIsolated("FestoonCore/SettingsButtonStyle");
    // The picture is the bottom layer of the ZStack, so the label is drawn on top of it in both
    // states.
    return ZStack({image(configuration.isPressed() ? ImageResources::settingsButtonDown() : ImageResources::settingsButton()),
                   configuration.label().foregroundColor(color(ColorResources::buttonText())).offset(0, font == FestoonFont::rocket ? 2 : 0)});
}

} // namespace Festoon
